#pragma once

#include "core/utils/QuibUtils.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipEvent.h"
#include "platform/clips/SimpleButton.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The toolbox's members on display trees: adding, removing and reordering children with the same calls on the
/// native display list and the GPU layer, finding objects of a class inside native trees and inside the states of
/// buttons, and setting button texts.
///
/// A "class" here is a test on a clip, so that callers can name a kind of clip (`is<TextField>`) or a drawn symbol
/// (`isSymbol("SprButtonUnderline")`) alike.
namespace QuibUtils {

using ClassTest = std::function<bool(const platform::clips::Clip&)>;

template <class T>
ClassTest is() {
    return [](const platform::clips::Clip& clip) { return dynamic_cast<const T*>(&clip) != nullptr; };
}
/// Instances of a drawn symbol, by its name.
ClassTest isSymbol(std::string symbol);

/// Adds (or, with `adding` false, removes) a child; adding one the parent already holds moves it to the top, or to
/// `index` when one is given. Removing one it does not hold does nothing.
void addRemoveChild(const std::shared_ptr<platform::clips::Clip>& parent,
                    const std::shared_ptr<platform::clips::Clip>& child, bool adding, int index = -1);
void addRemoveChild(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                    const std::shared_ptr<platform::DisplayObject>& child, bool adding, int index = -1);
template <class Parent, class Child>
void addToParent(const std::shared_ptr<Parent>& parent, const std::shared_ptr<Child>& child, int index = -1) {
    addRemoveChild(parent, child, true, index);
}
/// Takes the child out of its parent (on the GPU layer without disposing it); null stays null.
template <class Child>
std::shared_ptr<Child> removeFromParent(const std::shared_ptr<Child>& child) {
    if (child && child->parent())
        child->removeFromParent();
    return child;
}
/// Draws the child above its siblings.
void moveChildToTop(const std::shared_ptr<platform::clips::Clip>& child);
void moveChildToTop(const std::shared_ptr<platform::DisplayObject>& child);
void clearChildren(platform::clips::Clip& container);
/// A clip's children in index order; a clip that holds none (a shape, a text field) gives none with an info line.
std::vector<std::shared_ptr<platform::clips::Clip>> getChildren(const platform::clips::Clip& object);
/// Carries the child's position, read in `fromParent`'s space, through the stage into `toParent`'s space, so that it
/// stays where it is seen once its caller moves it to `toParent`. The child is not moved in the tree.
void localToLocal(platform::clips::Clip& child, const platform::clips::Clip& fromParent,
                  const platform::clips::Clip& toParent);
/// Whether the ancestor lies above the object, short of the stage; nothing is its own descendant.
bool isDescendantOf(const platform::clips::Clip* object, const platform::clips::Clip* ancestor);
void toggleVisible(platform::clips::Clip* object, bool visible);
/// Shows the children of that name and hides every other; with no name, hides them all.
void toggleChildVisibility(platform::clips::Clip& container, const std::optional<std::string>& childName);
/// Calls the function each time Enter is released in the field.
void enterSubmitsForm(platform::clips::Clip& field, std::function<void()> submit);

/// Every clip of the class in the tree, the root first, depth first; a found clip's own children are not searched,
/// clips of an ignored class are skipped with what lies below them, and a button is searched through its states.
std::vector<std::shared_ptr<platform::clips::Clip>> findClasses(const std::shared_ptr<platform::clips::Clip>& root,
                                                                const ClassTest& wanted,
                                                                const std::vector<ClassTest>& ignore = {});
std::shared_ptr<platform::clips::Clip> findClass(const std::shared_ptr<platform::clips::Clip>& root,
                                                 const ClassTest& wanted, const std::vector<ClassTest>& ignore = {});
/// The clips of the class in a button's up, over and down art, in that order (a managed button: in the art of each
/// of its drawn buttons); something shown in two states is found twice. The hit art is never searched.
std::vector<std::shared_ptr<platform::clips::Clip>>
buttonClasses(const std::shared_ptr<platform::clips::SimpleButton>& button, const ClassTest& wanted,
              const std::vector<ClassTest>& ignore = {});
/// Writes the text into every text field of the button's art.
void setButtonText(const std::shared_ptr<platform::clips::SimpleButton>& button, std::string_view text,
                   const std::vector<ClassTest>& ignore = {});

template <class T>
std::vector<std::shared_ptr<T>> findClasses(const std::shared_ptr<platform::clips::Clip>& root,
                                            const std::vector<ClassTest>& ignore = {}) {
    std::vector<std::shared_ptr<T>> typed;
    for (const auto& found : findClasses(root, is<T>(), ignore))
        typed.push_back(std::static_pointer_cast<T>(found));
    return typed;
}
template <class T>
std::shared_ptr<T> findClass(const std::shared_ptr<platform::clips::Clip>& root,
                             const std::vector<ClassTest>& ignore = {}) {
    return std::static_pointer_cast<T>(findClass(root, is<T>(), ignore));
}

/// A listener that keeps an event from travelling further up.
void stopPropagatingEvent(platform::clips::ClipEvent& event);

} // namespace QuibUtils
