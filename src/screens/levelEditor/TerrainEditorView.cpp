/*
 * Puts the terrain editor on screen: the canvas with its ground preview, the toolbar, the deck bar
 * and the drop-down panels on a clip overlay. Input is passed on to the model, the toolbar's
 * rules, the key handler or the deck editor, and the widgets are then set from the state those
 * hold. setUp builds the parts and has to run before input or frames arrive; update rebuilds deck
 * pictures and ground only when a flag asks for it. Widget callbacks that reach the view hold it
 * weakly, so an event after its end does nothing.
 */
#include "screens/levelEditor/TerrainEditorView.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "graphics/IslandTextureList.h"
#include "graphics/TextureList.h"
#include "graphics/TextureManager.h"
#include "graphics/terrain/LevelGraphics.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "gui/skins/SceneUtils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibSceneButton.h"
#include "gui/widgets/QuibSelectBox.h"
#include "gui/widgets/QuibTooltip.h"
#include "platform/clips/ClipEvent.h"
#include "platform/clips/SimpleButton.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/levelEditor/EditorObject.h"
#include "screens/levelEditor/EditorObjectSkin.h"
#include "screens/levelEditor/TerrainEditorModel.h"
#include "screens/levelEditor/TerrainEditorState.h"
#include "screens/play/DeckPictures.h"
#include "world/arena/abilities/Ability.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/levelProcessor/LevelGeometry.h"
#include "world/levelProcessor/TerrainPiece.h"
#include "world/levels/ExternalConfig.h"

namespace {

const char* const PANELS[] = {"panelFruit", "panelWindForce", "panelWindDirection", "panelStyle"};
// Pairs each panel with the base button that opens it. It must agree with the toolbar's own table,
// which decides the panel names that currentPanel can give.
const std::pair<const char*, const char*> PANEL_BUTTONS[] = {{"fruit", "panelFruit"},
                                                             {"windForce", "panelWindForce"},
                                                             {"windDirection", "panelWindDirection"},
                                                             {"style", "panelStyle"}};
constexpr double DECK_BAR_WIDTH = 700;
constexpr double DECK_BAR_HEIGHT = 140;
constexpr std::uint32_t DECK_BAR_COLOUR = 0xFFCC00;
constexpr double ADD_BUTTON_SIZE = 40;
constexpr double DECK_PICTURE_SIZE = 100;
constexpr double TARGET_MARKER_SIZE = 64;
constexpr double ISLAND_ROW_HEIGHT = 20;
constexpr std::size_t ISLAND_ROWS_PER_COLUMN = 15;
constexpr double ISLAND_COLUMN_WIDTH = 310;
/// Where the island skin chooser sits: two columns of drop-downs between the toolbar and the right edge.
constexpr platform::Vec2 ISLAND_SKIN_EDITOR_POSITION{250, 100};
constexpr std::uint32_t SELECTED_TINT = 0xFFE08A;
constexpr double TOOLBAR_MARGIN = 6;

// Empty when there are no decal infos. A name's position in this list becomes its value in the
// decal drop-down.
std::vector<std::string> decalKinds() {
    std::vector<std::string> names;
    if (const auto& infos = DecalFactory::decalInfos())
        for (const auto& info : *infos)
            names.push_back(info.name);
    return names;
}

// A width or height of zero or less leaves that side as the texture gives it; the deck pictures
// pass -1 for both and are sized later. An id with no ability asks for a picture without a name,
// and no picture gives an image without a texture.
std::shared_ptr<platform::Image> cardImage(int type, double width, double height) {
    const auto card = Ability::fromId(type);
    const auto handle = cardPicture(card ? std::optional<std::string_view>(card->deckTexture()) : std::nullopt);
    auto image = platform::create<platform::Image>(handle ? handle->texture : nullptr);
    if (width > 0)
        image->setWidth(width);
    if (height > 0)
        image->setHeight(height);
    return image;
}

// Measures the texture, not the image as scaled, because pivots are set from it. Without a texture
// the add button's size stands in, so the pivot still gets a usable value.
platform::Vec2 textureSize(const platform::Image& image) {
    if (const auto& texture = image.texture())
        return {double(texture->width()), double(texture->height())};
    return {ADD_BUTTON_SIZE, ADD_BUTTON_SIZE};
}

// Gives nothing for an event that is not a touch event, so a handler can pass on whatever it
// receives.
std::optional<platform::Touch> touchOn(platform::Event& event, const platform::DisplayObject& object,
                                       std::optional<platform::TouchPhase> phase = std::nullopt) {
    auto* touch = dynamic_cast<platform::TouchEvent*>(&event);
    return touch ? touch->touch(object, phase) : std::nullopt;
}

} // namespace

// The base class is initialised first, so it has its copy of the model before the member moves the
// pointer away. The toolbar's callback can use a plain this because the toolbar is itself a member
// of the view.
TerrainEditorView::TerrainEditorView(std::shared_ptr<TerrainEditorModel> model, TerrainEditorState& state,
                                     LevelOptions options, int levelStyleId, std::vector<LevelObjects::Ability> deck,
                                     std::vector<int> islandSkins)
    // The registry lives for the whole run: the view holds it without owning it.
    : SkinsView(model, nullptr, std::shared_ptr<StateContainer>(std::shared_ptr<void>(), &state)),
      _terrainEditorModel(std::move(model)), _state(state),
      _toolbar(std::move(options), levelStyleId, [this](TerrainEditorToolbar::Add add) { addTerrain(add); }),
      _deck(std::move(deck)), _islandSkins(std::move(islandSkins)) {}

void TerrainEditorView::addTerrain(TerrainEditorToolbar::Add add) {
    Utils::log(std::string("TerrainEditorView got button press: ") + terrainKindName(add.terrain));
    _terrainEditorModel->addTerrain(add.terrain, add.round, TerrainEditorKeys::newObjectPoint(camera()));
}

void TerrainEditorView::setUp() {
    _picturesOnShow.emplace();
    EditorObjectSkin::registerSkin();
    SkinsView::setUp();
    _keys.emplace(_terrainEditorModel, _state, decalKinds(), [] { return MenuManager::isShowingStageMenu(); });

    const auto& list = TextureList::i();
    auto marker = platform::create<platform::Image>(list.editableTarget ? list.editableTarget->texture : nullptr);
    marker->setWidth(TARGET_MARKER_SIZE);
    marker->setHeight(TARGET_MARKER_SIZE);
    // The pivot is half the texture's own size, not half the shown size: a texture 128 wide gets a
    // pivot of 64, which scaling to 64 brings to 32 on screen. The marker's x and y then give its
    // middle.
    marker->pivotX = marker->texture() ? marker->texture()->width() / 2.0 : 0;
    marker->pivotY = marker->texture() ? marker->texture()->height() / 2.0 : 0;
    marker->visible = false;
    // A press on the marker has to reach the object beneath it.
    marker->touchable = false;
    _targetMarker = marker;
    _canvas->addChild(_targetMarker);
    // The ground preview lies under every skin of the canvas.
    _terrainCanvas = platform::create<platform::Sprite>();
    _terrainCanvas->touchable = false;
    _canvas->addChildAt(_terrainCanvas, 0);

    // The toolbar and the deck bar hang themselves on this canvas, so it must be there before they
    // are built.
    _uiCanvas = platform::create<platform::Sprite>();
    addChild(_uiCanvas);
    buildToolbar();
    buildDeckBar();
    buildOverlayPanels();
}

TerrainEditorKeys::Camera TerrainEditorView::camera() const {
    return {{_canvas->x, _canvas->y}, _canvas->scaleX};
}

// The toolbar.

void TerrainEditorView::buildToolbar() {
    auto gui = ScreenClips::create("SprTerrainEditorGui");
    if (!gui)
        return;
    _toolbarLayer = platform::create<platform::Sprite>();
    _uiCanvas->addChild(_toolbarLayer);
    auto& textures = TextureManager::i();
    const auto names = TerrainEditorToolbar::baseButtons(Config::DEBUG_MODE);
    if (auto bg = gui->member("bg"))
        if (auto image = textures.imageFromSprite("TerrainEditorGui_editorBg", *bg)) {
            image->touchable = false;
            // The strip is drawn for every button; without the developer's two it ends below the last one shown.
            const auto all = TerrainEditorToolbar::baseButtons(true);
            if (auto last = gui->member(names.back()); last && names.size() < all.size()) {
                const double top = image->y;
                const double bottom = last->bounds(gui.get()).bottom() + TOOLBAR_MARGIN;
                image->setHeight(bottom - top);
            }
            _toolbarLayer->addChild(image);
        }
    std::weak_ptr<TerrainEditorView> weak = self<TerrainEditorView>();
    // Replaces a drawn button with a scene button of the same name and files it in _buttons, which
    // the base row and the panels share. Names must therefore differ across all of them, as a
    // second button of one name would take the first one's entry. A button that cannot be made is
    // logged and left out, and the others still appear.
    auto make = [&](const std::string& name, platform::clips::Clip& parent, platform::Sprite& layer) {
        auto drawn = parent.memberAs<platform::clips::SimpleButton>(name);
        if (!drawn) {
            Utils::logError("Couldn't initButton: " + name);
            return;
        }
        auto button = QuibSceneButton::fromSimpleButton(
            drawn,
            [weak, name] {
                if (auto view = weak.lock())
                    view->toolbarClicked(name);
            },
            std::nullopt, std::nullopt, true, "TerrainEditorGui_" + name);
        // A panel's background image is taken from this same clip afterwards, so the buttons have
        // to be out of it by then.
        parent.removeChild(drawn);
        if (!button) {
            Utils::logError("Couldn't create button: " + name);
            return;
        }
        button->tintColor = SELECTED_TINT;
        button->originalName = name;
        QuibTooltip::forDisplayObject(button, Utils::localize("tooltip_" + name));
        layer.addChild(button);
        _buttons[name] = button;
    };
    for (const auto& name : names)
        make(name, *gui, *_toolbarLayer);
    for (const char* panelName : PANELS) {
        auto drawn = gui->member(panelName);
        if (!drawn) {
            Utils::logError(std::string("Couldn't find panel: ") + panelName);
            continue;
        }
        auto layer = platform::create<platform::Sprite>();
        std::vector<std::string> names;
        // Walks a copy of the list, because make takes each button out of the clip while the loop
        // is running.
        for (const auto& child : std::vector(drawn->children()))
            if (std::dynamic_pointer_cast<platform::clips::SimpleButton>(child)) {
                names.push_back(child->name());
                make(child->name(), *drawn, *layer);
            }
        if (auto image = textures.imageFromSprite(std::string("TerrainEditorGui_") + panelName + "_bg", *drawn)) {
            image->touchable = false;
            // The background is made after the buttons, so it has to be put in at the bottom.
            layer->addChildAt(image, 0);
        }
        // The panel is only filed here; showToolbarState adds it to the toolbar when it is opened.
        _panels[panelName] = layer;
        _panelButtons[panelName] = std::move(names);
    }
    showToolbarState();
}

void TerrainEditorView::toolbarClicked(const std::string& name) {
    if (!_terrainEditorModel->active)
        return;
    // The state changes first and all the marks are then set again from it, since one click can
    // affect several: choosing "force7" moves the force mark, closes the panel and clears the mark
    // on "windForce".
    _toolbar.buttonClicked(name);
    showToolbarState();
}

void TerrainEditorView::showToolbarState() {
    const auto& open = _toolbar.currentPanel();
    // Panels and buttons are looked up rather than taken for granted, because one whose art was
    // missing was never filed, and the developer's two buttons exist only in debug mode.
    for (const auto& [baseName, panelName] : PANEL_BUTTONS) {
        const bool shown = open && *open == panelName;
        if (auto found = _panels.find(panelName); found != _panels.end()) {
            if (shown && _toolbarLayer)
                _toolbarLayer->addChild(found->second);
            else
                found->second->removeFromParent();
        }
        if (auto button = _buttons.find(baseName); button != _buttons.end())
            button->second->setSelected(shown);
    }
    const LevelOptions& options = _toolbar.levelOptions();
    const std::pair<const char*, bool> checks[] = {{"allowBones", options.editBones},
                                                   {"allowMuscles", options.editMuscles},
                                                   {"allowControl", options.controlMuscles},
                                                   {"allowStop", options.startStop}};
    for (const auto& [name, on] : checks)
        if (auto button = _buttons.find(name); button != _buttons.end())
            button->second->setSelected(on);
    const std::string style = "style" + std::to_string(_toolbar.levelStyleId());
    // The base button "style" shares its prefix with the style choices and is left out, or the
    // open-panel mark set above would be wiped. "windForce" and "windDirection" begin differently
    // and need no such exception.
    for (const auto& [name, button] : _buttons) {
        if (name.starts_with("force"))
            button->setSelected(name == _toolbar.markedForce());
        else if (name.starts_with("direction"))
            button->setSelected(name == _toolbar.markedDirection());
        else if (name.starts_with("style") && name != "style")
            button->setSelected(name == style);
    }
}

// The deck bar.

void TerrainEditorView::buildDeckBar() {
    _deckEditor.emplace(_deck);
    _deckBar = platform::create<platform::Sprite>();
    _deckBar->x = DECK_BAR_POSITION.x;
    _deckBar->y = DECK_BAR_POSITION.y;
    _deckBar->scaleX = _deckBar->scaleY = DECK_BAR_SCALE;
    auto bg = platform::create<platform::Quad>(DECK_BAR_WIDTH, DECK_BAR_HEIGHT, DECK_BAR_COLOUR);
    bg->y = AbilityDeckEditor::DECK_Y;
    // Light enough that the level shows through where the deck bar lies over it.
    for (int corner = 0; corner < 4; ++corner)
        bg->setVertexAlpha(corner, corner < 2 ? 0.7 : 0.45);
    // A press on the bar between pictures stops there, rather than deselecting and panning the level below.
    bg->addEventListener(platform::TouchEvent::TOUCH,
                         [](platform::Event& event) { SceneUtils::stopPropagatingEvent(event); });
    _deckBar->addChild(bg);
    std::weak_ptr<TerrainEditorView> weak = self<TerrainEditorView>();
    const auto& types = AbilityDeckEditor::addButtonTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto button = cardImage(types[i], ADD_BUTTON_SIZE, ADD_BUTTON_SIZE);
        button->x = AbilityDeckEditor::BUTTON_SPACING * double(i);
        const int type = types[i];
        // The handler keeps a raw pointer to its own button; a shared one would make the button
        // and its listener keep each other alive.
        button->addEventListener(platform::TouchEvent::TOUCH, [weak, type, raw = button.get()](platform::Event& e) {
            auto view = weak.lock();
            if (!view || !view->takesPointer())
                return;
            // Each phase of the touch is stopped here, so none of it reaches the level below, but
            // only the press adds a card.
            SceneUtils::stopPropagatingEvent(e);
            if (touchOn(e, *raw, platform::TouchPhase::Began)) {
                view->_deckEditor->addAbility(type);
                view->_deckChanged = true;
            }
        });
        _deckBar->addChild(button);
        _deckAddButtons.push_back(button);
    }
    // The pictures get a holder of their own, so that a rebuild can empty it without losing the
    // background and the add buttons.
    _deckHolder = platform::create<platform::Sprite>();
    _deckHolder->y = AbilityDeckEditor::DECK_Y;
    _deckBar->addChild(_deckHolder);
    _uiCanvas->addChild(_deckBar);
    buildDeckPictures();
}

// Discards the old pictures and makes one for each ability in the deck. Each handler remembers its
// position k in the deck, so after a change to the deck's order or length the pictures must be
// made again for the positions to fit.
void TerrainEditorView::buildDeckPictures() {
    _deckHolder->removeChildren();
    _deckPictures.clear();
    std::weak_ptr<TerrainEditorView> weak = self<TerrainEditorView>();
    const auto& deck = _deckEditor->abilities();
    for (std::size_t k = 0; k < deck.size(); ++k) {
        // The card pictures are drawn large; in the bar they stand at one size, which the bar's height holds.
        auto picture = cardImage(deck[k].type, -1, -1);
        const platform::Vec2 texture = textureSize(*picture);
        const platform::Vec2 size{DECK_PICTURE_SIZE, DECK_PICTURE_SIZE};
        picture->setWidth(size.x);
        picture->setHeight(size.y);
        // With the pivot in the middle, the picture turns in place and its x and y are its centre.
        picture->pivotX = texture.x / 2;
        picture->pivotY = texture.y / 2;
        const platform::Vec2 centre = AbilityDeckEditor::pictureCentre(k, size);
        picture->x = centre.x;
        picture->y = centre.y;
        if (AbilityDeckEditor::editableRotation(deck[k].type))
            picture->rotation = deck[k].angle;
        picture->addEventListener(
            platform::TouchEvent::TOUCH, [weak, k, size, raw = picture.get()](platform::Event& e) {
                auto view = weak.lock();
                const auto touch = touchOn(e, *raw);
                if (!view || !touch || !view->takesPointer())
                    return;
                SceneUtils::stopPropagatingEvent(e);
                switch (touch->phase) {
                case platform::TouchPhase::Began:
                    view->_deckEditor->pressPicture(k, touch->global);
                    view->_deckPressed = true;
                    break;
                case platform::TouchPhase::Moved:
                    if (view->_deckPressed) {
                        // Press and release pass the global point, while a move is turned into the
                        // bar's own coordinates, so that the bar's position and scale drop out of
                        // it. Moves count only between a press and its release.
                        view->_deckEditor->movePointer(view->_deckBar->globalToLocal(touch->global), size);
                        // The picture stays until the next rebuild even if the deck has changed,
                        // so k is checked again. The angle is set straight on the picture, which
                        // lets it follow the pointer without a rebuild.
                        if (k < view->_deckEditor->abilities().size())
                            raw->rotation = view->_deckEditor->abilities()[k].angle;
                    }
                    break;
                case platform::TouchPhase::Ended:
                    view->_deckEditor->release(touch->global);
                    view->_deckPressed = false;
                    // The rebuild waits for update; done here, it would discard the pictures while
                    // one of them is still handling its own event.
                    view->_deckChanged = true;
                    break;
                default: break;
                }
            });
        _deckHolder->addChild(picture);
        _deckPictures.push_back(picture);
    }
}

// The panels on the native overlay.

void TerrainEditorView::buildOverlayPanels() {
    _overlay = platform::create<platform::clips::Clip>();
    // With no menu layer the overlay is still built, but stays off the screen. With one it goes to
    // the bottom, beneath what the layer already holds.
    if (const auto layer = UiServices::menuLayer())
        layer->addChildAt(_overlay, 0);
    std::weak_ptr<TerrainEditorView> weak = self<TerrainEditorView>();

    _decalAdder = platform::create<QuibSelectBox>(ScreenClips::create("QuibSelectBoxGraphic"));
    std::vector<QuibSelectBoxData> kinds;
    const auto names = decalKinds();
    for (std::size_t i = 0; i < names.size(); ++i)
        kinds.push_back({names[i], int(i)});
    _decalAdder->setDataList(std::move(kinds));
    // Until a kind is chosen the closed list says what it is for; the caption stands for no kind.
    _decalAdder->select({"add a decal", std::nullopt});
    _decalAdder->setPosition(DECAL_ADDER_POSITION);
    _decalAdder->addEventListener(QuibSelectBox::SELECTED_CHANGED_EVENT, [weak](platform::Event&) {
        auto view = weak.lock();
        if (!view)
            return;
        const auto& chosen = view->_decalAdder->selectedData();
        // The caption has a label but no value, so only a real kind gets through. The model is
        // given the kind's name, not its index.
        if (chosen && chosen->value)
            view->_terrainEditorModel->addDecal(chosen->label, TerrainEditorKeys::newObjectPoint(view->camera()));
    });
    _overlay->addChild(_decalAdder);

    // Padding comes before the loop below, which makes one drop-down for each entry.
    IslandSkins::pad(_islandSkins);
    _islandSkinEditor = platform::create<platform::clips::Clip>();
    _islandSkinEditor->setPosition(ISLAND_SKIN_EDITOR_POSITION);
    _islandSkinEditor->setVisible(false);
    std::vector<QuibSelectBoxData> textures;
    const auto& islandTextures = IslandTextureList::i().islandTextures;
    for (std::size_t j = 0; j < islandTextures.size(); ++j)
        textures.push_back({islandTextures[j].name, int(j)});
    for (std::size_t k = 0; k < _islandSkins.size(); ++k) {
        auto box = platform::create<QuibSelectBox>(ScreenClips::create("QuibSelectBoxGraphic"));
        box->setDataList(textures);
        const int skin = _islandSkins[k];
        // A stored index outside the texture list, such as -1, leaves the box with nothing
        // selected.
        box->setSelectedValue(skin >= 0 && std::size_t(skin) < islandTextures.size() ? std::optional<int>(skin)
                                                                                     : std::nullopt);
        // Boxes fill a column of 15 before starting the next: box 17 falls in column 1, row 2, at
        // (310, 40).
        const int column = k / ISLAND_ROWS_PER_COLUMN, row = k % ISLAND_ROWS_PER_COLUMN;
        box->setPosition({ISLAND_COLUMN_WIDTH * column, ISLAND_ROW_HEIGHT * row});
        box->addEventListener(QuibSelectBox::SELECTED_CHANGED_EVENT, [weak, k](platform::Event&) {
            if (auto view = weak.lock())
                view->islandSkinChosen(k);
        });
        // Each new box goes beneath the earlier ones, so a list opened from an upper box covers
        // the boxes below it.
        _islandSkinEditor->addChildAt(box, 0);
        _islandDropDowns.push_back(box);
    }
    // In the colours of the game's buttons: a pink face, a cream rim and white bold text.
    auto fill = platform::clips::VectorShape::rectangle({0, 0, 100, 25}, platform::Color::rgb(0xe0609a),
                                                        platform::Color::rgb(0xffe6d6), 1.5);
    auto label = platform::create<platform::clips::TextField>();
    label->setBox({0, 4, 100, 20});
    platform::clips::TextFormat format;
    format.size = 13;
    format.bold = true;
    format.color = platform::Color::rgb(0xffffff);
    format.align = platform::clips::TextFormat::Align::Center;
    label->setFormat(format);
    label->setText("Fill Down");
    fill->addChild(label);
    fill->setPosition({0, -30});
    fill->addEventListener("click", [weak](platform::Event&) {
        if (auto view = weak.lock())
            view->fillDown();
    });
    _islandSkinEditor->addChild(fill);
    _overlay->addChild(_islandSkinEditor);

    // The developer's name of the level's overlay clip, kept in the edit's options when the field loses the focus.
    if (!Config::DEBUG_MODE)
        return;
    // The field is taken from a clip created for it, apart from the one buildToolbar takes its
    // buttons out of.
    auto gui = ScreenClips::create("SprTerrainEditorGui");
    auto overlayArt = gui ? gui->member("overlay") : nullptr;
    auto field = overlayArt ? overlayArt->memberAs<platform::clips::TextField>("textField") : nullptr;
    if (!field)
        return;
    const auto& overlayClass = _toolbar.levelOptions().overlayClass;
    // The placeholder is one of the texts that setOverlayName reads as no overlay, so entering and
    // leaving the field unchanged does not store it as a name.
    field->setText(!overlayClass || overlayClass->empty() || *overlayClass == "null" ? "Overlay Name" : *overlayClass);
    field->addEventListener("focusOut", [weak, raw = field.get()](platform::Event&) {
        if (auto view = weak.lock())
            view->_toolbar.setOverlayName(raw->text());
    });
    // Letters typed into the name are the editor's keys too: they stop at the field.
    for (const char* type : {"keyDown", "keyUp"})
        field->addEventListener(type, [](platform::Event& event) {
            if (auto* key = dynamic_cast<platform::clips::ClipEvent*>(&event))
                key->stopPropagation();
        });
    // Set only when the developer's field was found, which is why hide and show test it first.
    _overlayName = overlayArt;
    _overlay->addChildAt(overlayArt, 0);
}

// The position is not used: all the boxes are read again, whichever one changed. That lets
// fillDown alter many boxes and gather them with one call.
void TerrainEditorView::islandSkinChosen(std::size_t) {
    for (std::size_t k = 0; k < _islandDropDowns.size() && k < _islandSkins.size(); ++k) {
        const auto& chosen = _islandDropDowns[k]->selectedData();
        // A box with nothing selected counts as texture 0.
        _islandSkins[k] = chosen && chosen->value ? *chosen->value : 0;
    }
    _terrainEditorModel->groundNeedsUpdating = true;
}

// Copies the first box's choice into all the others, including the case where it has none, which
// clears them.
void TerrainEditorView::fillDown() {
    if (_islandDropDowns.empty())
        return;
    const auto& first = _islandDropDowns.front()->selectedData();
    const std::optional<int> value = first ? first->value : std::nullopt;
    for (std::size_t k = 1; k < _islandDropDowns.size(); ++k)
        _islandDropDowns[k]->setSelectedValue(value);
    islandSkinChosen(0);
}

// Input and frames.

bool TerrainEditorView::takesPointer() const {
    // The view leaves the pointer alone while it is hidden, while the model is inactive and while
    // the stage menu is up.
    return !_hidden && _terrainEditorModel->active && !MenuManager::isShowingStageMenu();
}

platform::Vec2 TerrainEditorView::worldPoint(platform::Vec2 stagePoint) const {
    // Undoes the pan and zoom of the canvas, so the model gets world coordinates wherever the
    // camera stands.
    return _skinCanvas->globalToLocal(stagePoint);
}

void TerrainEditorView::mouseDown(MouseEvent& event) {
    if (!takesPointer() || !event.pos)
        return;
    // With no input container, Ctrl counts as not held.
    const bool ctrl = InputContainer::exists() && InputContainer::inputt().isCtrlDown();
    _terrainEditorModel->mouseDown(worldPoint(*event.pos), ctrl);
}

void TerrainEditorView::mouseMove(MouseEvent& event) {
    if (!takesPointer() || !event.pos)
        return;
    _terrainEditorModel->mouseMove(worldPoint(*event.pos));
}

void TerrainEditorView::mouseUp(MouseEvent& event) {
    // Unlike a press or a move, a release is let through while the stage menu is up, so a drag
    // begun before the menu opened still comes to its end.
    if (_hidden || !_terrainEditorModel->active || !event.pos)
        return;
    _terrainEditorModel->mouseUp(worldPoint(*event.pos));
}

void TerrainEditorView::keyDown(platform::KeyboardEvent& event) {
    if (_hidden || !_terrainEditorModel->active || !_keys)
        return;
    const bool shift = InputContainer::exists() && InputContainer::inputt().isShiftDown();
    if (auto notice = _keys->keyDown(int(event.keyCode), shift, camera()))
        MenuManager::showNotice(*notice);
    // The key handler holds whether the chooser is shown; the view only follows it, after each key
    // it passes on.
    if (_islandSkinEditor)
        _islandSkinEditor->setVisible(_keys->islandSkinEditorShown);
}

void TerrainEditorView::selectBlock(const std::shared_ptr<EditorObject>& selected,
                                    const std::shared_ptr<EditorObject>& previous) {
    // The marker is hidden first and comes back only for a selected object that has a target.
    // Likewise the previous object is cleared before the new one is set, so when both are the same
    // object it ends up in editing.
    _targetMarker->visible = false;
    if (previous)
        previous->setEditing(false);
    if (selected) {
        selected->setEditing(true);
        if (const auto target = selected->editableTargetPos()) {
            _targetMarker->visible = true;
            _targetMarker->x = target->x;
            _targetMarker->y = target->y;
        }
    }
}

void TerrainEditorView::hide() {
    // Hiding the canvases is not enough by itself: this flag is what stops update and the key and
    // pointer handlers.
    _hidden = true;
    touchable = false;
    _canvas->visible = false;
    _uiCanvas->visible = false;
    if (_overlayName)
        _overlayName->setVisible(false);
}

void TerrainEditorView::show() {
    _hidden = false;
    touchable = true;
    _canvas->visible = true;
    _uiCanvas->visible = true;
    if (_overlayName)
        _overlayName->setVisible(true);
}

void TerrainEditorView::update() {
    // Flags raised while the view is hidden or the model inactive stay up, so the rebuilds they
    // ask for happen in the first update afterwards.
    if (_hidden || !_terrainEditorModel->active)
        return;
    // Keeps the marker on the target while the piece is being changed. Whether it shows at all is
    // decided in selectBlock.
    if (const auto& selected = _terrainEditorModel->selectedPiece())
        if (const auto target = selected->editableTargetPos()) {
            _targetMarker->x = target->x;
            _targetMarker->y = target->y;
        }
    if (_deckChanged) {
        _deckChanged = false;
        buildDeckPictures();
    }
    if (_terrainEditorModel->groundNeedsUpdating)
        rebuildGround();
    SkinsView::update();
    // Cleared only after the base update, so whatever runs in it still finds the flag set.
    _terrainEditorModel->groundNeedsUpdating = false;
}

// Makes the preview anew from the static boxes alone; blocks of other kinds take no part in the
// ground's shape. The old graphics go first, because disposeGround empties the whole terrain
// canvas and would take new ones with it.
void TerrainEditorView::rebuildGround() {
    disposeGround();
    std::vector<TerrainPiece> pieces;
    for (const auto& block : _terrainEditorModel->getLevelBlocks())
        if (block->kind() == EditorKind::StaticBox)
            pieces.push_back({block->pos(), block->width(), block->height(), block->rotation(), block->round()});
    const auto& config = ExternalConfig::i();
    // Until the config is loaded, a roundness of 1 stands in for the level style's own value.
    const double roundness = config.loaded() ? config.worldOptionsFor(_toolbar.levelStyleId()).roundness : 1;
    const LevelGeometry geometry(pieces, roundness);
    _ground = platform::create<LevelGraphics>(geometry, _islandSkins, true);
    // The background is added first, so the foreground is drawn over it.
    _terrainCanvas->addChild(_ground->levelBackground);
    _terrainCanvas->addChild(_ground->levelForeground);
}

void TerrainEditorView::disposeGround() {
    if (!_ground)
        return;
    // The graphics leave the canvas before they are unloaded, so nothing still on display refers
    // to them.
    _terrainCanvas->removeChildren();
    _ground->unload();
    _ground = nullptr;
}

void TerrainEditorView::unload() {
    // The overlay hangs on the menu layer and not on this view, so it would stay on screen if it
    // were not removed here.
    if (_overlay)
        _overlay->removeFromParent();
    disposeGround();
    _picturesOnShow.reset();
    SkinsView::unload();
}
