"""The main atlas: every picture that the game draws by a fixed name, whatever the world. The creatures, the cannon
jellies and the targets, the deck with its cards and hints, the decal kinds of textures/Config.xml with each world's
scenery and syphons, the level pieces and the small effects. Pictures are baked at about twice the size that the
game draws them, for the 4096 atlas; the 2048 one halves them."""

from bake import cards, creatures, props

def creature_pictures():
    return [
        ("shell/TexShellBack", creatures.shell_back()),
        ("shell/TexShellFront", creatures.shell_front()),
        ("shell/TexShellFront_Dart", creatures.shell_front_dart()),
        ("shell/TexShellBallFront", creatures.shell_ball_front()),
        ("shell/TexShellGhost", creatures.shell_ghost()),
        ("shell/TexShellEye", creatures.shell_eye()),
        ("shell/TexShellEyeSpiked", creatures.shell_eye(spiked=True)),
        ("shell/TexShellSpec", creatures.shell_spec()),
        ("shell/TexTentacleSegment", creatures.tentacle_segment()),
        ("TexCannonFront", creatures.cannon_front()),
        ("TexCannonFront_Dart", creatures.cannon_front(pale=True)),
        ("TexCannonBack", creatures.cannon_back()),
        ("TexCannonEye", creatures.cannon_eye()),
        ("TexCannonTentacle", creatures.wavy_segment("#8ff0ff", "#ff9ad8", 19)),
        ("TexBaddie", creatures.baddie()),
        ("TexParasite", creatures.parasite()),
        ("TexTeenJelly", creatures.teen_jelly(bright=False)),
        ("TexTeenJellyBright", creatures.teen_jelly(bright=True)),
        ("TexTeenJellyTentacle", creatures.wavy_segment("#8aa0b8", "#a08aa0", 20, dull=True)),
        ("TexTeenJellyTentacleBright", creatures.wavy_segment("#8affd8", "#ffe08a", 21)),
        ("TexBlowHole", creatures.blow_hole()),
        ("TexBlowHoleHit", creatures.blow_hole_hit()),
        ("TexBlowHoleGlow", creatures.blow_hole_glow()),
        ("TexBabyJelly", creatures.baby_jelly()),
    ]


def deck_pictures():
    out = [("deck/TexDeckButtonFrame", cards.deck_button_frame()),
           ("deck/TexDeckBaseThree", cards.deck_base(2)),
           ("deck/TexDeckBaseFour", cards.deck_base(3)),
           ("deck/TexDeckAbilityBack", cards.deck_ability_back()),
           ("deck/TexCoinCollectedIcon", cards.star_icon(True)),
           ("deck/TexCoinUncollectedIcon", cards.star_icon(False)),
           ("abilities/TexRestartLevelButton", cards.round_button("restart", 230)),
           ("abilities/TexScoresButton", cards.round_button("scores", 231))]
    out += [("abilities/" + name, cards.card(kind, colour, pressed, 240 + i))
            for i, (name, kind, colour, pressed) in enumerate(cards.ABILITIES)]
    out += [("abilities/" + name, cards.hint(kind, colour, 260 + i)) for i, (name, kind, colour) in
            enumerate(cards.HINTS)]
    return out


# Every decal kind of textures/Config.xml, in its order (the content tests hold the two lists together).
DECALS = {
    "CoinSmall": lambda: props.star(64, 1),
    "CoinLarge": lambda: props.star(160, 2),
    "CoinLargeDart": lambda: props.star(160, 3, pale=True),
    "LittleGuy": props.little_guy,
    "Rock": props.rock,
    "Bouncer": props.bouncer,
    "Repulsor": props.repulsor,
    "BlueFlames": props.flames,
    "BlueBrambles": props.brambles,
    "Eye1": props.eye_decal,
    "Wind": props.wind,
    "HoldHint": lambda: props.hint("hold"),
    "HoldGrappleHint": lambda: props.hint("grapple"),
    "BounceHint": lambda: props.hint("bounce"),
    "W1_Fl_01": lambda: props.flower(0),
    "W1_Fl_02": lambda: props.flower(1),
    "W1_Fl_03": lambda: props.flower(2),
    "SyphonFront": props.syphon_front,
    "BigJelly": props.big_jelly,
    "Mouth1": props.mouth,
}
for _world in range(1, 5):
    DECALS[f"W{_world}FG_01"] = lambda w=_world: props.scenery(w, True)
    DECALS[f"W{_world}BG_01"] = lambda w=_world: props.scenery(w, False)


def decal_pictures():
    out = [("decals/Tex" + name, paint()) for name, paint in DECALS.items()]
    out += [("decals/TexBouncerCentre", props.bouncer_centre(), {"trim": False}),
            ("decals/eyes/TexEyeBase", props.eye_base()),
            ("decals/eyes/TexEyePupil", props.eye_pupil()),
            ("decals/eyes/TexEyeSpec", props.eye_spec())]
    for world in range(1, 5):
        out.append((f"decals/syphons/TexW{world}_syphonStump", props.syphon_stump(world)))
        out += [(f"decals/syphons/TexW{world}_syphon{k}", props.syphon_piece(world, k)) for k in range(1, 6)]
    return out


def piece_pictures():
    tiles = {"trim": False}  # drawn tiled: a trimmed frame would leave gaps
    return [
        ("TexDoor", props.door(), tiles),
        ("TexDoorTrigger", props.door_trigger()),
        ("TexDoorFuse", props.door_fuse(), tiles),
        ("TexGrappleHook", props.grapple_hook(), tiles),
        ("TexGrappleRope", props.grapple_rope(), tiles),
        ("TexTentacleBlocker", props.tentacle_blocker(), tiles),
        ("TexEditableTarget", props.editable_target()),
        ("TexGib", props.gib()),
        ("TexShockwave", props.shockwave()),
        ("TexLightCloud", props.light_cloud()),
        ("TexTrailHint", props.trail_hint()),
        ("TexIntroForeground", props.intro_foreground()),
        ("TexWaveElement", props.wave_element()),
        ("TexPointerBase", props.pointer_base()),
        ("TexArrow", props.arrow()),
        ("TexWater", props.water(), tiles),
        ("TexWaterBackground", props.water(back=True), tiles),
        ("TexCherryGlow", props.fruit("glow")),
        ("TexCherry", props.fruit("cherry")),
        ("TexApple", props.fruit("apple")),
        ("TexHeadDress", props.fruit("headdress")),
        ("TexCrystalSkull", props.fruit("skull")),
        ("TexSilverCoin", props.fruit("silver")),
        ("TexGoldCoin", props.fruit("gold")),
        ("TexGemStone", props.fruit("gem")),
    ]


def pictures():
    return creature_pictures() + deck_pictures() + decal_pictures() + piece_pictures()
