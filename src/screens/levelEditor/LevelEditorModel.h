#pragma once

#include "core/mvc/Model.h"
#include "platform/base/Xml.h"
#include "world/levels/LevelObjects.h"

#include <memory>
#include <string>
#include <vector>

class EditorObject;
class Level;

/// What the editor holds of one level: its names, style, deck, island skins and objects, in registry order.
struct EditedLevel {
    std::string levelName;
    std::string levelFileName;
    int levelStyleId = 1;
    /// The cards between the launch and the final explosion.
    std::vector<LevelObjects::Ability> abilities;
    std::vector<int> islandSkins;
    std::vector<std::shared_ptr<EditorObject>> objects;
};

/// The editor's modes: building the terrain, or testing the level in the embedded game.
enum class LevelEditorMode { EditTerrain, EditCreature };

/// The model of the level editor: its mode, and the one writer of level documents.
class LevelEditorModel : public Model {
public:
    LevelEditorMode editorMode = LevelEditorMode::EditTerrain;

    /// The document of `level`, in this order: the root's name, fileName and levelStyleId; one `Ability` per card;
    /// one element per object in registry order; one `IslandSkins` element per island skin id. Numbers are written
    /// in their shortest exact form, angles in degrees. Cherries are not written.
    static platform::Xml generateLevelXml(const EditedLevel& level);

    /// Writes the document and reads it back into `into`, so that play gets objects of its own and never touches
    /// the editor's.
    static void testXML(const EditedLevel& level, Level& into);

    /// What the level document will not give back when it is read: one phrase per kind of loss, none when the level
    /// comes back whole.
    static std::vector<std::string> lostOnReading(const EditedLevel& level);

    /// What Save tells the user before writing, or nothing when the level comes back whole.
    static std::string lostOnReadingNotice(const EditedLevel& level);

    /// Writes the level where levels are kept; the base editor keeps none and throws.
    virtual void saveLevel(const EditedLevel& level);
};
