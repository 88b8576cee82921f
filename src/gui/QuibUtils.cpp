/*
 * Helpers that edit and search display trees, with matching overloads for native clips and for the
 * GPU layer. The searches share one recursive walk: collect goes down through ordinary clips and
 * hands buttons to buttonClasses, which sends the art of each button state back into collect.
 * Lookups by class and the setting of button texts are built on that walk. Apart from
 * clearChildren, toggleChildVisibility and enterSubmitsForm, which take references, the editing
 * helpers check for null, and most of those log an error and return.
 */
#include "gui/QuibUtils.h"

#include "core/utils/Utils.h"
#include "gui/widgets/QuibButton.h"
#include "platform/clips/NativeStage.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"

namespace QuibUtils {

using platform::clips::Clip;
using platform::clips::SimpleButton;

// The test owns its copy of the name, so it may outlive the caller's string.
ClassTest isSymbol(std::string symbol) {
    return [symbol = std::move(symbol)](const Clip& clip) { return clip.symbol() == symbol; };
}

// With `adding` false the index is ignored. An index of -1 stands for the top.
void addRemoveChild(const std::shared_ptr<Clip>& parent, const std::shared_ptr<Clip>& child, bool adding, int index) {
    if (!parent) {
        Utils::logError("parent is null during addRemoveChild");
        return;
    }
    if (!child) {
        Utils::logError("child is null during addRemoveChild");
        return;
    }
    // The parent itself is ruled out, so removing a clip from itself does nothing.
    const bool contained = parent->contains(*child) && child.get() != parent.get();
    if (!adding) {
        if (contained)
            child->removeFromParent();
        return;
    }
    // A child that is contained but has a different direct parent is moved to be a direct child.
    if (!contained || child->parent() != parent) {
        if (index == -1)
            parent->addChild(child);
        else
            parent->addChildAt(child, index);
    } else if (index == -1) {
        moveChildToTop(child);
    } else {
        parent->addChildAt(child, index);
    }
}

// Same decisions as the clip overload, but a child already in place is reordered with
// setChildIndex instead of being added again.
void addRemoveChild(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                    const std::shared_ptr<platform::DisplayObject>& child, bool adding, int index) {
    if (!parent) {
        Utils::logError("parent is null during addRemoveChild");
        return;
    }
    if (!child) {
        Utils::logError("child is null during addRemoveChild");
        return;
    }
    const bool contained = child.get() != parent.get() && parent->contains(*child);
    if (!adding) {
        if (contained)
            child->removeFromParent();
        return;
    }
    if (!contained || child->parent() != parent) {
        if (index == -1)
            parent->addChild(child);
        else
            parent->addChildAt(child, index);
    } else if (index == -1) {
        moveChildToTop(child);
    } else {
        parent->setChildIndex(child, index);
    }
}

void moveChildToTop(const std::shared_ptr<Clip>& child) {
    if (!child)
        return;
    // A child that is already last is left alone. It has a parent, so there is at least one child
    // and the index cannot be negative.
    if (auto parent = child->parent(); parent && parent->childAt(parent->numChildren() - 1) != child)
        parent->addChild(child);
}

void moveChildToTop(const std::shared_ptr<platform::DisplayObject>& child) {
    if (!child)
        return;
    // The last index counts the child itself, hence the minus 1.
    if (auto parent = child->parent())
        parent->setChildIndex(child, parent->numChildren() - 1);
}

// Takes the first child until none is left; counting an index upwards would skip children, because
// the rest move down after each removal.
void clearChildren(Clip& container) {
    while (container.numChildren() > 0)
        container.removeChild(container.childAt(0));
}

namespace {

// An empty list ignores nothing. Every test must hold a function, since calling an empty one
// throws.
bool ignored(const Clip& clip, const std::vector<ClassTest>& ignore) {
    for (const auto& test : ignore)
        if (test(clip))
            return true;
    return false;
}

// Appends matches to `found` in depth-first order. Null is accepted, which lets buttonClasses pass
// the art of a state that has none. Ignoring is tested first, so a clip that is both ignored and
// wanted is left out.
void collect(const std::shared_ptr<Clip>& clip, const ClassTest& wanted, const std::vector<ClassTest>& ignore,
             std::vector<std::shared_ptr<Clip>>& found) {
    if (!clip || ignored(*clip, ignore))
        return;
    if (wanted(*clip)) {
        found.push_back(clip);
        return;
    }
    // Comes after the wanted test, so a button that itself matches is returned as a whole and its
    // states are not searched.
    if (auto button = std::dynamic_pointer_cast<SimpleButton>(clip)) {
        for (auto& inner : buttonClasses(button, wanted, ignore))
            found.push_back(std::move(inner));
        return;
    }
    const auto children = clip->children();
    for (const auto& child : children)
        collect(child, wanted, ignore, found);
}

} // namespace

std::vector<std::shared_ptr<Clip>> findClasses(const std::shared_ptr<Clip>& root, const ClassTest& wanted,
                                               const std::vector<ClassTest>& ignore) {
    std::vector<std::shared_ptr<Clip>> found;
    collect(root, wanted, ignore, found);
    return found;
}

// Runs the full search and takes the first match, so it costs as much as findClasses. Gives null
// when nothing matches.
std::shared_ptr<Clip> findClass(const std::shared_ptr<Clip>& root, const ClassTest& wanted,
                                const std::vector<ClassTest>& ignore) {
    auto found = findClasses(root, wanted, ignore);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::shared_ptr<Clip>> buttonClasses(const std::shared_ptr<SimpleButton>& button, const ClassTest& wanted,
                                                 const std::vector<ClassTest>& ignore) {
    std::vector<std::shared_ptr<Clip>> found;
    if (!button) {
        Utils::logError("Button is null in buttonClasses");
        return found;
    }
    // A managed button is searched through its original buttons, one after another. With two of
    // them, each showing a separate label in its up and over art, the result has four entries.
    if (auto managed = std::dynamic_pointer_cast<QuibButton>(button)) {
        for (const auto& original : managed->originalButtons())
            for (auto& inner : buttonClasses(original, wanted, ignore))
                found.push_back(std::move(inner));
        return found;
    }
    // The walk starts at the states, so the button itself is not among the results even if it
    // matches.
    for (const auto& state : {button->upState(), button->overState(), button->downState()})
        collect(state, wanted, ignore, found);
    return found;
}

// The static cast is valid because the test let nothing but text fields through. A field shared by
// several states is simply set again, and a null button logs an error and changes nothing.
void setButtonText(const std::shared_ptr<SimpleButton>& button, std::string_view text,
                   const std::vector<ClassTest>& ignore) {
    for (const auto& field : buttonClasses(button, is<platform::clips::TextField>(), ignore))
        std::static_pointer_cast<platform::clips::TextField>(field)->setText(text);
}

void stopPropagatingEvent(platform::clips::ClipEvent& event) {
    event.stopPropagation();
}

std::vector<std::shared_ptr<Clip>> getChildren(const Clip& object) {
    const bool leaf = dynamic_cast<const platform::clips::TextField*>(&object) != nullptr ||
                      dynamic_cast<const platform::clips::VectorShape*>(&object) != nullptr;
    if (leaf) {
        Utils::log("No children because not a container: ", object.name());
        return {};
    }
    return object.children();
}

// With unscaled parents at (100,50) and (30,20) on the stage, a child at (5,5) lies at (105,55)
// and gets (75,35). Rotation and scale are not carried over.
void localToLocal(Clip& child, const Clip& fromParent, const Clip& toParent) {
    child.setPosition(toParent.globalToLocal(fromParent.localToGlobal({child.x(), child.y()})));
}

bool isDescendantOf(const Clip* object, const Clip* ancestor) {
    if (object == nullptr || ancestor == nullptr) {
        Utils::logError("Null something in hasAncestor.");
        return false;
    }
    // Starts at the parent, so an object does not count as its own descendant.
    for (auto parent = object->parent(); parent; parent = parent->parent()) {
        if (parent.get() == ancestor)
            return true;
        // Tested after the comparison, so a stage passed as the ancestor is still found; the walk
        // does not go above it.
        if (dynamic_cast<const platform::clips::NativeStage*>(parent.get()) != nullptr)
            return false;
    }
    return false;
}

// Sets the given state; it does not flip the current one.
void toggleVisible(Clip* object, bool visible) {
    if (object == nullptr) {
        Utils::logError("Couldn't toggleAlpha on null object.");
        return;
    }
    object->setVisible(visible);
}

// Children sharing the name are all shown. If none has it, every child is already hidden by the
// time the error is logged.
void toggleChildVisibility(Clip& container, const std::optional<std::string>& childName) {
    bool found = false;
    for (const auto& child : container.children()) {
        const bool shown = childName && child->name() == *childName;
        child->setVisible(shown);
        found = found || shown;
    }
    if (childName && !found)
        Utils::logError("Couldn't find child for toggleVisibility", *childName);
}

// The listener keeps its own copy of the function, so whatever that refers to must live as long as
// the listener. An empty function is accepted and does nothing.
void enterSubmitsForm(Clip& field, std::function<void()> submit) {
    field.addEventListener("keyUp", [submit = std::move(submit)](platform::Event& event) {
        const auto* key = dynamic_cast<const platform::clips::KeyEvent*>(&event);
        if (key != nullptr && key->keyCode == platform::clips::KeyEvent::Enter && submit)
            submit();
    });
}

} // namespace QuibUtils
