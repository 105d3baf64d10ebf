/*
 * Lists the monsters as compile-time rows that hold pictures, looks and text keys, but no finished
 * texts. CMonsterFactory walks the table once, fetches the texts for each key and turns each look
 * into four animation keys. findMonsterRow goes straight to a row by its place instead, so the ids
 * have to run from 1 without a gap, as they do up to 125. The rows last as long as the program, so
 * a pointer to one stays valid and nobody frees it.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

using MONSTER_ID = std::int32_t;

/// How a monster looks. How strong it is, only the server knows.
struct MonsterRow
{
    // One more than the row's index: monster 27 lies at index 26 and opens the second paragraph.
    // findMonsterRow relies on this and does not compare the id it finds, so a row put in or taken
    // out in the middle would make the later ids fetch a neighbour. A new monster goes at the end,
    // as 126. The id is also the key of the factory's map, where emplace would drop the second of
    // two rows with the same id.
    MONSTER_ID id;
    // One key serves both texts: the factory asks for it twice, with false for the name and true
    // for the description. Each row has its own key even where pictures and look are shared, as
    // for monsters 1, 2 and 3. It can't be worked out from the pictures: MON_HORNYEL03 goes with
    // adv_stage02_hornred.jpg. Rows are filled by position, and this field and the next two have
    // the same type, so swapping them would still compile.
    std::string_view textKey;          ///< Of the name and the description in LOCALIZATION_MONSTER.
    // Without the folder. The backdrop changes with the dungeon even when the monster does not:
    // ids 16, 37, 68, 95 and 117 share one portrait and one look but have five backdrops. The
    // names have to be written out, as they follow no strict pattern: four of those five end in
    // "_grem.jpg", and that of 95 in "_gr.jpg".
    std::string_view adventurePicture; ///< The encounter's backdrop, a file in images/bg/adventure/.
    // The stage in the name need not be the row's own dungeon: monster 117, in the fifth
    // paragraph, has btst_stage01_mon06.jpg. The last number does not follow the ids either, since
    // monster 96 has mon06 of stage 4 and monster 99 has mon05. Rows with the same look have the
    // same portrait.
    std::string_view battlePicture;    ///< The portrait, a frame of the sheet avatar.
    // Must be from 0 to 47; neither the factory nor monsterActionKey checks it. Monster 1 has look
    // 3 and so the keys 12 to 15, and monster 105 has look 47 and the keys 188 to 191. Leaving
    // this number out of a row would still compile: x would be taken as the look, y as x, and y
    // would become 0.
    int look;                          ///< Index into MONSTER_LOOK_TABLE.
    // Rows with the same look also have the same position, so a correction belongs in all of them:
    // the five rows with look 0 stand at 420, 208. The values run from 391 to 459.
    float x;                           ///< Of the sprite's centre on the fight screen.
    // Runs from 194, for monsters 1 to 3, to 274, for monsters 81 and 82. Similar looks can still
    // differ here: 17 and 18 share the x of 456, but have a y of 230 and 226.
    float y;
};

/// Every monster in order of id, one paragraph for each dungeon.
inline constexpr MonsterRow MONSTER_TABLE[] = {
    {1, "MON_BEAR01", "adv_stage01_bear.jpg", "btst_stage01_mon01.jpg", 3, 440, 194},
    {2, "MON_BEAR02", "adv_stage01_bear.jpg", "btst_stage01_mon01.jpg", 3, 440, 194},
    {3, "MON_BEAR03", "adv_stage01_bear.jpg", "btst_stage01_mon01.jpg", 3, 440, 194},
    {4, "MON_REDBEAR01", "adv_stage01_redbear.jpg", "btst_stage01_mon02.jpg", 9, 423, 214},
    {5, "MON_REDBEAR02", "adv_stage01_redbear.jpg", "btst_stage01_mon02.jpg", 9, 423, 214},
    {6, "MON_REDBEAR03", "adv_stage01_redbear.jpg", "btst_stage01_mon02.jpg", 9, 423, 214},
    {7, "MON_ORC01", "adv_stage01_orc.jpg", "btst_stage01_mon03.jpg", 7, 453, 231},
    {8, "MON_ORC02", "adv_stage01_orc.jpg", "btst_stage01_mon03.jpg", 7, 453, 231},
    {9, "MON_ORC03", "adv_stage01_orc.jpg", "btst_stage01_mon03.jpg", 7, 453, 231},
    {10, "MON_ORCWA01", "adv_stage01_orcwa.jpg", "btst_stage01_mon04.jpg", 8, 445, 237},
    {11, "MON_ORCWA02", "adv_stage01_orcwa.jpg", "btst_stage01_mon04.jpg", 8, 445, 237},
    {12, "MON_ORCWA03", "adv_stage01_orcwa.jpg", "btst_stage01_mon04.jpg", 8, 445, 237},
    {13, "MON_GOBL01", "adv_stage01_gobl.jpg", "btst_stage01_mon05.jpg", 1, 429, 208},
    {14, "MON_GOBL02", "adv_stage01_gobl.jpg", "btst_stage01_mon05.jpg", 1, 429, 208},
    {15, "MON_GOBL03", "adv_stage01_gobl.jpg", "btst_stage01_mon05.jpg", 1, 429, 208},
    {16, "MON_GREM01", "adv_stage01_grem.jpg", "btst_stage01_mon06.jpg", 0, 420, 208},
    {17, "MON_GOBLHOB01", "adv_stage01_goblhob.jpg", "btst_stage01_mon07.jpg", 4, 430, 208},
    {18, "MON_GOBLHOB02", "adv_stage01_goblhob.jpg", "btst_stage01_mon07.jpg", 4, 430, 208},
    {19, "MON_GOBLHOB03", "adv_stage01_goblhob.jpg", "btst_stage01_mon07.jpg", 4, 430, 208},
    {20, "MON_LIZARD01", "adv_stage01_lizard.jpg", "btst_stage01_mon08.jpg", 5, 440, 227},
    {21, "MON_LIZARD02", "adv_stage01_lizard.jpg", "btst_stage01_mon08.jpg", 5, 440, 227},
    {22, "MON_LIZARD03", "adv_stage01_lizard.jpg", "btst_stage01_mon08.jpg", 5, 440, 227},
    {23, "MON_GOLEM01", "adv_stage01_golem.jpg", "btst_stage01_mon09.jpg", 2, 447, 229},
    {24, "MON_GOLEM02", "adv_stage01_golem.jpg", "btst_stage01_mon09.jpg", 2, 447, 229},
    {25, "MON_GOLEM03", "adv_stage01_golem.jpg", "btst_stage01_mon09.jpg", 2, 447, 229},
    {26, "MON_LIZARDWA", "adv_stage01_lizardwa.jpg", "btst_stage01_mon10.jpg", 6, 446, 237},

    {27, "MON_SKEL01", "adv_stage02_skel.jpg", "btst_stage02_mon01.jpg", 15, 437, 222},
    {28, "MON_SKEL02", "adv_stage02_skel.jpg", "btst_stage02_mon01.jpg", 15, 437, 222},
    {29, "MON_SKEL03", "adv_stage02_skel.jpg", "btst_stage02_mon01.jpg", 15, 437, 222},
    {30, "MON_ZOMBI01", "adv_stage02_zombi.jpg", "btst_stage02_mon02.jpg", 19, 432, 236},
    {31, "MON_ZOMBI02", "adv_stage02_zombi.jpg", "btst_stage02_mon02.jpg", 19, 432, 236},
    {32, "MON_ZOMBI03", "adv_stage02_zombi.jpg", "btst_stage02_mon02.jpg", 19, 432, 236},
    {33, "MON_HORNYEL01", "adv_stage02_hornyel.jpg", "btst_stage02_mon03.jpg", 11, 391, 251},
    {34, "MON_HORNYEL02", "adv_stage02_hornyel.jpg", "btst_stage02_mon03.jpg", 11, 391, 251},
    {35, "MON_HORNYEL03", "adv_stage02_hornred.jpg", "btst_stage02_mon04.jpg", 12, 391, 251},
    {36, "MON_HORNYEL04", "adv_stage02_hornred.jpg", "btst_stage02_mon04.jpg", 12, 391, 251},
    {37, "MON_GREM02", "adv_stage02_grem.jpg", "btst_stage01_mon06.jpg", 0, 420, 208},
    {38, "MON_GOUL01", "adv_stage02_goul.jpg", "btst_stage02_mon05.jpg", 10, 443, 237},
    {39, "MON_GOUL02", "adv_stage02_goul.jpg", "btst_stage02_mon05.jpg", 10, 443, 237},
    {40, "MON_GOUL03", "adv_stage02_goul.jpg", "btst_stage02_mon05.jpg", 10, 443, 237},
    {41, "MON_SPATO01", "adv_stage02_spato.jpg", "btst_stage02_mon06.jpg", 16, 443, 225},
    {42, "MON_SPATO02", "adv_stage02_spato.jpg", "btst_stage02_mon06.jpg", 16, 443, 225},
    {43, "MON_SPATO03", "adv_stage02_spato.jpg", "btst_stage02_mon06.jpg", 16, 443, 225},
    {44, "MON_MINO01", "adv_stage02_mino.jpg", "btst_stage02_mon07.jpg", 14, 436, 228},
    {45, "MON_MINO02", "adv_stage02_mino.jpg", "btst_stage02_mon07.jpg", 14, 436, 228},
    {46, "MON_MINO03", "adv_stage02_mino.jpg", "btst_stage02_mon07.jpg", 14, 436, 228},
    {47, "MON_SUCCFIRE01", "adv_stage02_succfire.jpg", "btst_stage02_mon08.jpg", 17, 456, 230},
    {48, "MON_SUCCFIRE02", "adv_stage02_succfire.jpg", "btst_stage02_mon08.jpg", 17, 456, 230},
    {49, "MON_SUCCICE01", "adv_stage02_succice.jpg", "btst_stage02_mon09.jpg", 18, 456, 226},
    {50, "MON_SUCCICE02", "adv_stage02_succice.jpg", "btst_stage02_mon09.jpg", 18, 456, 226},
    {51, "MON_LICH01", "adv_stage02_lich.jpg", "btst_stage02_mon10.jpg", 13, 450, 270},
    {52, "MON_LICH02", "adv_stage02_lich.jpg", "btst_stage02_mon10.jpg", 13, 450, 270},

    {53, "MON_GOBLDE01", "adv_stage03_goblde.jpg", "btst_stage03_mon01.jpg", 21, 430, 208},
    {54, "MON_GOBLDE02", "adv_stage03_goblde.jpg", "btst_stage03_mon01.jpg", 21, 430, 208},
    {55, "MON_GOBLDE03", "adv_stage03_goblde.jpg", "btst_stage03_mon01.jpg", 21, 430, 208},
    {56, "MON_LIZARDDE01", "adv_stage03_lizardde.jpg", "btst_stage03_mon02.jpg", 22, 446, 237},
    {57, "MON_LIZARDDE02", "adv_stage03_lizardde.jpg", "btst_stage03_mon02.jpg", 22, 446, 237},
    {58, "MON_LIZARDDE03", "adv_stage03_lizardde.jpg", "btst_stage03_mon02.jpg", 22, 446, 237},
    {59, "MON_BASIL01", "adv_stage03_basil.jpg", "btst_stage03_mon03.jpg", 20, 447, 225},
    {60, "MON_BASIL02", "adv_stage03_basil.jpg", "btst_stage03_mon03.jpg", 20, 447, 225},
    {61, "MON_BASIL03", "adv_stage03_basil.jpg", "btst_stage03_mon03.jpg", 20, 447, 225},
    {62, "MON_MINOWA01", "adv_stage03_minowa.jpg", "btst_stage03_mon04.jpg", 27, 434, 265},
    {63, "MON_MINOWA02", "adv_stage03_minowa.jpg", "btst_stage03_mon04.jpg", 27, 434, 265},
    {64, "MON_MINOWA03", "adv_stage03_minowa.jpg", "btst_stage03_mon04.jpg", 27, 434, 265},
    {65, "MON_MINOFIRE01", "adv_stage03_minofire.jpg", "btst_stage03_mon05.jpg", 25, 434, 265},
    {66, "MON_MINOFIRE02", "adv_stage03_minofire.jpg", "btst_stage03_mon05.jpg", 25, 434, 265},
    {67, "MON_MINOFIRE03", "adv_stage03_minofire.jpg", "btst_stage03_mon05.jpg", 25, 434, 265},
    {68, "MON_GREM03", "adv_stage03_grem.jpg", "btst_stage01_mon06.jpg", 0, 420, 208},
    {69, "MON_RASO01", "adv_stage03_raso.jpg", "btst_stage03_mon06.jpg", 30, 453, 239},
    {70, "MON_RASO02", "adv_stage03_raso.jpg", "btst_stage03_mon06.jpg", 30, 453, 239},
    {71, "MON_RASO03", "adv_stage03_raso.jpg", "btst_stage03_mon06.jpg", 30, 453, 239},
    {72, "MON_RAWA01", "adv_stage03_rawa.jpg", "btst_stage03_mon07.jpg", 29, 433, 255},
    {73, "MON_RAWA02", "adv_stage03_rawa.jpg", "btst_stage03_mon07.jpg", 29, 433, 255},
    {74, "MON_GOLEMICE01", "adv_stage03_golemice.jpg", "btst_stage03_mon08.jpg", 26, 447, 229},
    {75, "MON_GOLEMICE02", "adv_stage03_golemice.jpg", "btst_stage03_mon08.jpg", 26, 447, 229},
    {76, "MON_GOLEMFIRE01", "adv_stage03_golemfire.jpg", "btst_stage03_mon09.jpg", 24, 447, 229},
    {77, "MON_GOLEMFIRE02", "adv_stage03_golemfire.jpg", "btst_stage03_mon09.jpg", 24, 447, 229},
    {78, "MON_DRAKE03_01", "adv_stage03_drake.jpg", "btst_stage03_mon10.jpg", 23, 431, 209},
    {79, "MON_DRAKE03_02", "adv_stage03_drake.jpg", "btst_stage03_mon10.jpg", 23, 431, 209},
    {80, "MON_DRAKE03_03", "adv_stage03_drake.jpg", "btst_stage03_mon10.jpg", 23, 431, 209},
    {81, "MON_RAGOD01", "adv_stage03_ragod.jpg", "btst_stage03_mon11.jpg", 28, 459, 274},
    {82, "MON_RAGOD02", "adv_stage03_ragod.jpg", "btst_stage03_mon11.jpg", 28, 459, 274},

    {83, "MON_SNOWBEAR01", "adv_stage04_snowbear.jpg", "btst_stage04_mon01.jpg", 31, 423, 223},
    {84, "MON_SNOWBEAR02", "adv_stage04_snowbear.jpg", "btst_stage04_mon01.jpg", 31, 423, 223},
    {85, "MON_SNOWBEAR03", "adv_stage04_snowbear.jpg", "btst_stage04_mon01.jpg", 31, 423, 223},
    {86, "MON_SNOWMAN01", "adv_stage04_snowman.jpg", "btst_stage04_mon02.jpg", 34, 421, 199},
    {87, "MON_SNOWMAN02", "adv_stage04_snowman.jpg", "btst_stage04_mon02.jpg", 34, 421, 199},
    {88, "MON_SNOWMAN03", "adv_stage04_snowman.jpg", "btst_stage04_mon02.jpg", 34, 421, 199},
    {89, "MON_SNOWMANUP01", "adv_stage04_snowmanup.jpg", "btst_stage04_mon03.jpg", 35, 408, 209},
    {90, "MON_SNOWMANUP02", "adv_stage04_snowmanup.jpg", "btst_stage04_mon03.jpg", 35, 408, 209},
    {91, "MON_SNOWMANUP03", "adv_stage04_snowmanup.jpg", "btst_stage04_mon03.jpg", 35, 408, 209},
    {92, "MON_SNOWORC01", "adv_stage04_snoworc.jpg", "btst_stage04_mon04.jpg", 36, 440, 236},
    {93, "MON_SNOWORC02", "adv_stage04_snoworc.jpg", "btst_stage04_mon04.jpg", 36, 440, 236},
    {94, "MON_SNOWORC03", "adv_stage04_snoworc.jpg", "btst_stage04_mon04.jpg", 36, 440, 236},
    {95, "MON_GREM04", "adv_stage04_gr.jpg", "btst_stage01_mon06.jpg", 0, 420, 208},
    {96, "MON_SNOWGENE01", "adv_stage04_snowgene.jpg", "btst_stage04_mon06.jpg", 33, 416, 245},
    {97, "MON_SNOWGENE02", "adv_stage04_snowgene.jpg", "btst_stage04_mon06.jpg", 33, 416, 245},
    {98, "MON_SNOWGENE03", "adv_stage04_snowgene.jpg", "btst_stage04_mon06.jpg", 33, 416, 245},
    {99, "MON_SNOWWAR01", "adv_stage04_snowwar.jpg", "btst_stage04_mon05.jpg", 37, 410, 245},
    {100, "MON_SNOWWAR02", "adv_stage04_snowwar.jpg", "btst_stage04_mon05.jpg", 37, 410, 245},
    {101, "MON_DRAKE04_01", "adv_stage04_drake.jpg", "btst_stage04_mon07.jpg", 32, 418, 225},
    {102, "MON_DRAKE04_02", "adv_stage04_drake.jpg", "btst_stage04_mon07.jpg", 32, 418, 225},
    {103, "MON_YEON01", "adv_stage04_yeon.jpg", "btst_stage04_mon08.jpg", 38, 403, 270},
    {104, "MON_YEON02", "adv_stage04_yeon.jpg", "btst_stage04_mon08.jpg", 38, 403, 270},

    {105, "MON_FIREZOM01", "adv_stage05_firezom.jpg", "btst_stage05_mon01.jpg", 47, 428, 211},
    {106, "MON_FIREZOM02", "adv_stage05_firezom.jpg", "btst_stage05_mon01.jpg", 47, 428, 211},
    {107, "MON_FIREZOM03", "adv_stage05_firezom.jpg", "btst_stage05_mon01.jpg", 47, 428, 211},
    {108, "MON_FIRETREE01", "adv_stage05_firetree.jpg", "btst_stage05_mon02.jpg", 45, 424, 256},
    {109, "MON_FIRETREE02", "adv_stage05_firetree.jpg", "btst_stage05_mon02.jpg", 45, 424, 256},
    {110, "MON_FIREHE01", "adv_stage05_firehe.jpg", "btst_stage05_mon03.jpg", 43, 412, 211},
    {111, "MON_FIREHE02", "adv_stage05_firehe.jpg", "btst_stage05_mon03.jpg", 43, 412, 211},
    {112, "MON_FIRETREE2_01", "adv_stage05_firetree2.jpg", "btst_stage05_mon04.jpg", 46, 428, 262},
    {113, "MON_FIRETREE2_02", "adv_stage05_firetree2.jpg", "btst_stage05_mon04.jpg", 46, 428, 262},
    {114, "MON_FIRESKEL01", "adv_stage05_fireskel.jpg", "btst_stage05_mon05.jpg", 44, 445, 230},
    {115, "MON_FIRESKEL02", "adv_stage05_fireskel.jpg", "btst_stage05_mon05.jpg", 44, 445, 230},
    {116, "MON_FIRESKEL03", "adv_stage05_fireskel.jpg", "btst_stage05_mon05.jpg", 44, 445, 230},
    {117, "MON_GREM05", "adv_stage05_grem.jpg", "btst_stage01_mon06.jpg", 0, 420, 208},
    {118, "MON_FIREDRAKE01", "adv_stage05_firedrake.jpg", "btst_stage05_mon06.jpg", 40, 447, 225},
    {119, "MON_FIREDRAKE02", "adv_stage05_firedrake.jpg", "btst_stage05_mon06.jpg", 40, 447, 225},
    {120, "MON_FIREDRAKE03", "adv_stage05_firedrake.jpg", "btst_stage05_mon06.jpg", 40, 447, 225},
    {121, "MON_FIREDRASOL01", "adv_stage05_firedrasol.jpg", "btst_stage05_mon07.jpg", 41, 444, 238},
    {122, "MON_FIREDRASOL02", "adv_stage05_firedrasol.jpg", "btst_stage05_mon07.jpg", 41, 444, 238},
    {123, "MON_FIREDRASOL03", "adv_stage05_firedrasol.jpg", "btst_stage05_mon07.jpg", 41, 444, 238},
    {124, "MON_FIREDRAGON01", "adv_stage05_firedragon.jpg", "btst_stage05_mon08.jpg", 39, 400, 240},
    {125, "MON_FIREDRAGON02", "adv_stage05_firedragon.jpg", "btst_stage05_mon08.jpg", 39, 400, 240},
};

/// Null for an id that is no monster.
constexpr const MonsterRow* findMonsterRow(MONSTER_ID id)
{
    // The range test comes first, so the table is only indexed from 0 to 124. Id 37 gives index
    // 36, the row of MON_GREM02, while 0, negative ids and 126 give null, which the caller must
    // test for. std::ssize is signed like the id, so the two compare without a change of sign, and
    // the limit grows with the table. The result points into the table itself and carries keys,
    // not texts; for those, ask CMonsterFactory.
    return id >= 1 && id <= std::ssize(MONSTER_TABLE) ? &MONSTER_TABLE[id - 1] : nullptr;
}
