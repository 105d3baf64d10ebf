/*
 * Holds the tutorial's conversations as a table and turns them into one list of messages for each
 * step. The table has text keys and speakers but no wording; initTutorialMent looks the wording up
 * and files each row under its step in m_msgScene. The rows are taken from top to bottom, so their
 * order within a step is the order of the talk. The texts have to be available before
 * initTutorialMent runs, because it stores the finished strings and not the keys.
 */
#include "Scene/Tutorial.h"

#include "Manager/Texts.h"

namespace {

// Ends up as two flags in the stored message, one for the warrior and one for the keeper, so a
// further speaker would need more than a new value here.
enum Speaker
{
    // Sets neither flag, which is how a narrated line is told from a spoken one.
    Narrator,
    Warrior,
    // Does not say which keeper is meant. That follows from the step: SCENE03 is played at the
    // blacksmith's, for instance, and SCENE09 in the store.
    Keeper
};

// Rows may leave out the last value, and secondKey is then null, which means a message of a single
// row.
struct ScriptLine
{
    // Chooses the list that the line joins. Steps that are done in a dialog of their own, such as
    // SCENE03_ENCHANT, have no rows here.
    TutorialScene step;
    Speaker speaker;
    // The number in a key plays no part in the order: TUTORIAL07_8_1 follows TUTORIAL07_8 because
    // its row does, and gaps such as the one at TUTORIAL09_8 do no harm.
    const char* key;
    /// Goes on in a second row.
    const char* secondKey = nullptr;
};

// A new line goes where it is to be spoken within its step. SCENE06, for example, has four rows
// and so becomes four messages, with keeper and warrior taking turns. A row with two keys is one
// message by one speaker: SCENE02 uses 25 texts in 22 rows, because three of its rows hold two
// each.
constexpr ScriptLine SCRIPT[] = {
    {SCENE01, Warrior, "TUTORIAL01_1"},
    {SCENE01, Warrior, "TUTORIAL01_2"},
    {SCENE01, Narrator, "TUTORIAL01_3"},
    {SCENE02, Keeper, "TUTORIAL02_1"},
    {SCENE02, Warrior, "TUTORIAL02_2"},
    {SCENE02, Keeper, "TUTORIAL02_3"},
    {SCENE02, Warrior, "TUTORIAL02_4"},
    {SCENE02, Warrior, "TUTORIAL02_5"},
    {SCENE02, Keeper, "TUTORIAL02_6", "TUTORIAL02_7"},
    {SCENE02, Warrior, "TUTORIAL02_8"},
    {SCENE02, Keeper, "TUTORIAL02_9", "TUTORIAL02_10"},
    {SCENE02, Keeper, "TUTORIAL02_11"},
    {SCENE02, Warrior, "TUTORIAL02_12"},
    {SCENE02, Narrator, "TUTORIAL02_13"},
    {SCENE02, Keeper, "TUTORIAL02_14"},
    {SCENE02, Warrior, "TUTORIAL02_15"},
    {SCENE02, Keeper, "TUTORIAL02_16", "TUTORIAL02_17"},
    {SCENE02, Warrior, "TUTORIAL02_18"},
    {SCENE02, Keeper, "TUTORIAL02_19"},
    {SCENE02, Warrior, "TUTORIAL02_20"},
    {SCENE02, Keeper, "TUTORIAL02_21"},
    {SCENE02, Keeper, "TUTORIAL02_22"},
    {SCENE02, Warrior, "TUTORIAL02_23"},
    {SCENE02, Narrator, "TUTORIAL02_24"},
    {SCENE02, Warrior, "TUTORIAL02_25"},
    {SCENE03, Narrator, "TUTORIAL03_1"},
    {SCENE03, Narrator, "TUTORIAL03_2"},
    {SCENE03, Warrior, "TUTORIAL03_3"},
    {SCENE03, Narrator, "TUTORIAL03_4"},
    {SCENE03, Narrator, "TUTORIAL03_5"},
    {SCENE03, Warrior, "TUTORIAL03_6"},
    {SCENE03, Keeper, "TUTORIAL03_7"},
    {SCENE03, Keeper, "TUTORIAL03_8"},
    {SCENE03, Warrior, "TUTORIAL03_9"},
    {SCENE03, Keeper, "TUTORIAL03_10"},
    {SCENE03, Warrior, "TUTORIAL03_11"},
    {SCENE03, Keeper, "TUTORIAL03_12"},
    {SCENE03, Keeper, "TUTORIAL03_13"},
    {SCENE03, Keeper, "TUTORIAL03_14"},
    {SCENE03, Keeper, "TUTORIAL03_15"},
    {SCENE03, Warrior, "TUTORIAL03_16"},
    {SCENE03, Keeper, "TUTORIAL03_17"},
    {SCENE03, Warrior, "TUTORIAL03_18"},
    {SCENE03, Keeper, "TUTORIAL03_19"},
    {SCENE03, Warrior, "TUTORIAL03_20"},
    {SCENE03, Keeper, "TUTORIAL03_21"},
    {SCENE04, Warrior, "TUTORIAL04_1"},
    {SCENE04, Keeper, "TUTORIAL04_2"},
    {SCENE04, Keeper, "TUTORIAL04_3"},
    {SCENE04, Warrior, "TUTORIAL04_4"},
    {SCENE04, Keeper, "TUTORIAL04_5"},
    {SCENE04, Warrior, "TUTORIAL04_6"},
    {SCENE04, Keeper, "TUTORIAL04_7"},
    {SCENE04, Warrior, "TUTORIAL04_8"},
    {SCENE04, Keeper, "TUTORIAL04_9"},
    {SCENE05, Warrior, "TUTORIAL05_1"},
    {SCENE05, Keeper, "TUTORIAL05_2"},
    {SCENE05, Warrior, "TUTORIAL05_3"},
    {SCENE05, Warrior, "TUTORIAL05_4"},
    {SCENE05, Keeper, "TUTORIAL05_5"},
    {SCENE05, Warrior, "TUTORIAL05_6"},
    {SCENE05, Keeper, "TUTORIAL05_7"},
    {SCENE05, Keeper, "TUTORIAL05_8"},
    {SCENE05, Warrior, "TUTORIAL05_9"},
    {SCENE05, Keeper, "TUTORIAL05_10"},
    {SCENE05, Keeper, "TUTORIAL05_11"},
    {SCENE05, Narrator, "TUTORIAL05_12"},
    {SCENE05, Warrior, "TUTORIAL05_13"},
    {SCENE05, Keeper, "TUTORIAL05_14"},
    {SCENE05, Warrior, "TUTORIAL05_15"},
    {SCENE05, Keeper, "TUTORIAL05_16"},
    {SCENE05, Warrior, "TUTORIAL05_17"},
    {SCENE05, Keeper, "TUTORIAL05_18"},
    {SCENE05, Warrior, "TUTORIAL05_19"},
    {SCENE05, Keeper, "TUTORIAL05_20"},
    {SCENE05, Warrior, "TUTORIAL05_21"},
    {SCENE05, Warrior, "TUTORIAL05_22"},
    {SCENE05, Warrior, "TUTORIAL05_23"},
    {SCENE05, Keeper, "TUTORIAL05_24"},
    {SCENE05, Warrior, "TUTORIAL05_25"},
    {SCENE06, Keeper, "TUTORIAL06_1"},
    {SCENE06, Warrior, "TUTORIAL06_2"},
    {SCENE06, Keeper, "TUTORIAL06_3"},
    {SCENE06, Warrior, "TUTORIAL06_4"},
    {SCENE07, Warrior, "TUTORIAL07_1"},
    {SCENE07, Warrior, "TUTORIAL07_2"},
    {SCENE07, Warrior, "TUTORIAL07_3"},
    {SCENE07, Keeper, "TUTORIAL07_4"},
    {SCENE07, Warrior, "TUTORIAL07_5"},
    {SCENE07, Keeper, "TUTORIAL07_6"},
    {SCENE07, Warrior, "TUTORIAL07_7"},
    {SCENE07, Keeper, "TUTORIAL07_8"},
    {SCENE07, Keeper, "TUTORIAL07_8_1"},
    {SCENE07, Warrior, "TUTORIAL07_9"},
    {SCENE07, Keeper, "TUTORIAL07_10"},
    {SCENE07, Warrior, "TUTORIAL07_11"},
    {SCENE07, Keeper, "TUTORIAL07_12"},
    {SCENE07, Warrior, "TUTORIAL07_13"},
    {SCENE08, Keeper, "TUTORIAL08_1"},
    {SCENE08, Warrior, "TUTORIAL08_2"},
    {SCENE08, Keeper, "TUTORIAL08_3"},
    {SCENE08, Warrior, "TUTORIAL08_4"},
    {SCENE08, Keeper, "TUTORIAL08_5"},
    {SCENE08, Narrator, "TUTORIAL08_6"},
    {SCENE09, Warrior, "TUTORIAL09_1"},
    {SCENE09, Keeper, "TUTORIAL09_2"},
    {SCENE09, Warrior, "TUTORIAL09_3"},
    {SCENE09, Keeper, "TUTORIAL09_4"},
    {SCENE09, Warrior, "TUTORIAL09_5"},
    {SCENE09, Keeper, "TUTORIAL09_6"},
    {SCENE09, Warrior, "TUTORIAL09_7"},
    {SCENE09, Keeper, "TUTORIAL09_9"},
    {SCENE09, Keeper, "TUTORIAL09_10"},
    {SCENE09, Warrior, "TUTORIAL09_11"},
    {SCENE09, Keeper, "TUTORIAL09_12"},
    {SCENE09, Keeper, "TUTORIAL09_13", "TUTORIAL09_14"},
    {SCENE09, Warrior, "TUTORIAL09_15"},
    {SCENE09, Keeper, "TUTORIAL09_16"},
    {SCENE09, Warrior, "TUTORIAL09_17"},
    {SCENE10, Warrior, "TUTORIAL10_1"},
    {SCENE10, Keeper, "TUTORIAL10_2"},
    {SCENE10, Warrior, "TUTORIAL10_3"},
    {SCENE10, Keeper, "TUTORIAL10_4"},
    {SCENE10, Warrior, "TUTORIAL10_5"},
    {SCENE11, Keeper, "TUTORIAL11_1"},
    {SCENE11, Warrior, "TUTORIAL11_2"},
    {SCENE11, Keeper, "TUTORIAL11_3"},
    {SCENE11, Warrior, "TUTORIAL11_4"},
    {SCENE11, Keeper, "TUTORIAL11_6"},
    {SCENE11, Warrior, "TUTORIAL11_7"},
    {SCENE12, Warrior, "TUTORIAL12_1"},
    {SCENE12, Keeper, "TUTORIAL12_2"},
    {SCENE12, Warrior, "TUTORIAL12_3"},
    {SCENE12, Keeper, "TUTORIAL12_4"},
    {SCENE12, Warrior, "TUTORIAL12_5"},
    {SCENE12, Keeper, "TUTORIAL12_6"},
    {SCENE12, Keeper, "TUTORIAL12_7"},
    {SCENE12, Warrior, "TUTORIAL12_8"},
    {SCENE12, Warrior, "TUTORIAL12_9"},
};

} // namespace

// Builds all lists anew from the table, so it can be run again, for instance after the texts have
// changed; until then the old strings stay in use.
void CTutorial::initTutorialMent()
{
    // Emptied first, because the loop appends. Without this a second run would leave SCENE01 with
    // six messages instead of three.
    m_msgScene = {};
    for (const ScriptLine& line : SCRIPT) {
        std::string message = tutorialText(line.key);
        // TUTORIAL02_6 and TUTORIAL02_7 become one message with a line break between them, so they
        // appear together and not one after the other.
        if (line.secondKey)
            message += '\n' + tutorialText(line.secondKey);
        // The warrior's flag comes before the keeper's. Both are plain truth values, so swapping
        // them would still compile and give the lines to the wrong speaker. A warrior's line
        // stores true and false, a keeper's false and true, a narrator's false twice. listOf has
        // to return a valid place in m_msgScene for each step that the table uses.
        m_msgScene[listOf(line.step)].push_back({message, line.speaker == Warrior, line.speaker == Keeper});
    }
}
