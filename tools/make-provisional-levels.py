#!/usr/bin/env python3
"""Writes plain stand-in documents for every level of the official list, so that the registry resolves and each
level can be played before the real ones are made. Each is one cannon on its own island, two islands ahead with a
target on each, and one star at the top of the arc. Existing files are left alone unless --force is given.

Usage: tools/make-provisional-levels.py [--force] [levels folder]
"""

import math
import pathlib
import sys

# Where a shot lands, measured from the cannon: elevation -> (apex x, apex height, x back at launch height,
# x 300 px lower). Cells of the flight table.
FLIGHT = {
    30: (344, 110, 605, 791),
    45: (379, 223, 634, 734),
    60: (317, 337, 510, 562),
}

SCENES = [
    ("0000blank", "Blank", 1),
    ("betweenWorlds1_2", "BetweenWorlds1_2", 2),
    ("betweenWorlds2_3", "BetweenWorlds2_3", 3),
    ("betweenWorlds3_4", "BetweenWorlds3_4", 4),
    ("betweenWorldsIntro", "BetweenWorldsIntro", 1),
    ("betweenWorldsOutro", "BetweenWorldsOutro", 4),
    ("Intro", "Intro", 1),
    ("Outro", "Outro", 1),
    ("spare_4c_b_bumpsOLD", "Auge", 4),
    ("spare_4c_b_hereAndThere", "Illic", 4),
    ("spare_4R_11_4wdBnc4", "spare_4R_11_4wdBnc4", 4),
    ("spare_4R_13_24wd", "spare_4R_13_24wd", 4),
    ("spare_bb_pachinko", "Ludunt", 2),
    ("spare_df_slideBack", "Labor", 2),
]

WORLDS = [
    ["w101_firstLevel", "w102_fSelector", "w103_fwUpTheHump", "w104_fwRocks", "w105_fwArToEl", "w106_fwBombard",
     "w107_firstBouncer", "w108_fwBounceBack", "w109_fwUpOrDownBounce", "w110_fwBounceAngle",
     "w111_fwBounceOptions", "w112_dLongLegs", "w113_dMouthy", "w114_dIntestines", "w115_dLearnToBend",
     "w116_bendItUp", "w117_dInfiniBounce", "w118_dBounceAround", "w119_dBounceTriTop", "w120_dBouncerBros"],
    ["w201_bFirstBall", "w202_bJumpDamnIt", "w203_bSecondBall", "w204_bReverse", "w205_bRoller", "w206_bCoaster",
     "w207_ddSinus", "w208_ddDoubleWha", "w209_ddMagicBox", "w210_dfSoSelector", "w211_ddBallmaze",
     "w212_bdUpSlide", "w213_bbAllAround", "w214_fb_notGrap", "w215_dbThreeDown", "w216_dbRolling",
     "w217_bbTroiTivers", "w218_bbDoubleBalls", "w219_bOptions", "w220_bLongShot"],
    ["w301_drops", "w302_shaft", "w303_longjump", "w304_downleft", "w305_shelves", "w306_whupahh", "w307_gforce",
     "w308_swinger", "w309_downturn", "w310_shootingrange", "w311_grapolene", "w312_tarzen", "w313_swingswung",
     "w314_upswing", "w315_rpgg", "w316_flingball", "w317_roundtrip", "w318_slamdunk", "w319_leaper",
     "w320_crossover"],
    ["w401_bramb02", "w402_dBackAndForth", "w403_dSearch", "w404_gGen", "w405_dInnards", "w406_gBoingForward",
     "w407_bBumps", "w408_gMes", "w409_bram01", "w410_gOneDown", "w411_mix_10", "w412_mix_11", "w413_mix_07",
     "w414_mix_02", "w415_mix_01", "w416_mix_03", "w417_mix_04", "w418_mix_08", "w419_mix_12", "w420_4bramb03"],
]

NAMES = [
    ["Prima", "Gradus", "Collis", "Saxa", "Arcus", "Tormentum", "Resilio", "Reditus", "Sursum", "Angulus",
     "Optio", "Crura", "Os", "Viscera", "Flexus", "Curvatura", "Infinitum", "Circum", "Trigonum", "Fratres"],
    ["Pila", "Salta", "Altera", "Retro", "Rota", "Cursus", "Sinus", "Duplex", "Arca", "Electio", "Labyrinthus",
     "Clivus", "Undique", "Uncus", "Tres", "Volvens", "Flumina", "Gemini", "Optiones", "Longinquus"],
    ["Casus", "Puteus", "Saltus", "Deorsum", "Tabulae", "Vortex", "Vis", "Pendulum", "Conversio", "Campus",
     "Funis", "Silvanus", "Oscillatio", "Ascensus", "Ludus", "Iactus", "Iter", "Ictus", "Saltator", "Transitus"],
    ["Vepres", "Ultro", "Quaero", "Genus", "Interiora", "Prorsus", "Tumuli", "Messis", "Spinae", "Descensus",
     "Mixtura", "Miscella", "Confusio", "Varietas", "Coniunctio", "Compositio", "Temperies", "Concursus",
     "Duodecim", "Finis"],
]

# The cards of each world's stand-ins: none, a ball, a grappling hook, a click rocket and a forward rocket.
DECKS = [[], [9], [3], [5, 7]]

CANNON = (200, 300)


def box(x, y, w, h, rotation=0):
    return f'  <StaticBox x="{x}" y="{y}" width="{w}" height="{h}" rotation="{rotation}"/>'


def play_level(base, name, style, index):
    elevation = (30, 45, 60)[index % 3]
    apex_x, apex_h, level_x, lower_x = FLIGHT[elevation]
    cx, cy = CANNON
    lines = [f'<level name="{name}" fileName="{base}" levelStyleId="{style}">']
    lines += [f'  <Ability angle="0" type="{t}"/>' for t in DECKS[style - 1]]
    lines.append(box(cx, cy + 110, 120, 60))
    lines.append(box(cx + level_x, cy + 110, 140, 60))
    lines.append(box(cx + level_x + 90, cy + 150, 80, 60, 15))
    lines.append(box(cx + lower_x + 60, cy + 410, 160, 60))
    lines.append(f'  <Target x="{cx + level_x}" y="{cy}" width="35" height="35" rotation="0"/>')
    lines.append(f'  <Target x="{cx + lower_x}" y="{cy + 300}" width="35" height="35" rotation="0"/>')
    lines.append(f'  <Decal name="CoinLarge" x="{cx + apex_x}" y="{cy - apex_h}" width="-1" height="-1" '
                 'rotation="0"/>')
    lines.append(f'  <Cannon x="{cx}" y="{cy}" width="60" height="60" rotation="{90 - elevation}"/>')
    lines += ['  <IslandSkins>', '    <Style id="0"/>', '  </IslandSkins>'] * 3
    lines.append('</level>')
    return "\n".join(lines) + "\n"


def scene_level(base, name, style):
    if base.startswith("Intro"):
        cannon, islands, target = (2900, 250), [(2900, 360, 160, 60), (1200, 500, 300, 80)], (3400, 900)
    elif base.startswith("Outro"):
        cannon, islands, target = (1100, 800), [(1100, 910, 160, 60), (1600, 900, 200, 60)], (1600, 800)
    else:
        cannon, islands, target = (300, 250), [(300, 360, 160, 60), (960, 300, 240, 60), (1600, 340, 200, 60)], None
    lines = [f'<level name="{name}" fileName="{base}" levelStyleId="{style}">']
    lines += [box(*island) for island in islands]
    if target:
        lines.append(f'  <Target x="{target[0]}" y="{target[1]}" width="35" height="35" rotation="0"/>')
    lines.append(f'  <Cannon x="{cannon[0]}" y="{cannon[1]}" width="60" height="60" rotation="45"/>')
    lines += ['  <IslandSkins>', '    <Style id="0"/>', '  </IslandSkins>'] * len(islands)
    lines.append('</level>')
    return "\n".join(lines) + "\n"


def main(argv):
    force = "--force" in argv
    folders = [a for a in argv if not a.startswith("--")]
    folder = pathlib.Path(folders[0] if folders else pathlib.Path(__file__).resolve().parent.parent / "levels")
    folder.mkdir(parents=True, exist_ok=True)
    documents = {base: scene_level(base, name, style) for base, name, style in SCENES}
    for world, (bases, names) in enumerate(zip(WORLDS, NAMES)):
        for index, (base, name) in enumerate(zip(bases, names)):
            documents[base] = play_level(base, name, world + 1, index)
    for base, text in documents.items():
        path = folder / f"{base}.xml"
        if force or not path.exists():
            path.write_text('<?xml version="1.0" encoding="utf-8"?>\n' + text)
    assert len(documents) == 94, len(documents)


if __name__ == "__main__":
    main(sys.argv[1:])
