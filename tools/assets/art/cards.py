"""Development card backgrounds: three scenes per tier, from the mines (tier 1) through the trade
cities (tier 2) to the royal court (tier 3). The client writes the points at the top left and the
cost chips along the bottom, so both places are kept dark and quiet."""

import random

from . import scenery as sc
from . import svg as s

W, H = 256, 352

EMERALD = [(0, "#022414"), (0.35, "#0b6b3a"), (0.6, "#27b36a"), (0.82, "#8ff0bd"), (1, "#f0fff6")]
AMETHYST = [(0, "#1a0630"), (0.35, "#4b1a85"), (0.6, "#8a4fd6"), (0.82, "#d2b0ff"), (1, "#fbf5ff")]
SAPPHIRE = [(0, "#020c2a"), (0.35, "#0c3b8c"), (0.6, "#2f7fe0"), (0.82, "#a6d2ff"), (1, "#f2f9ff")]
RUBY = [(0, "#2a0308"), (0.35, "#8a0f22"), (0.6, "#e0344a"), (0.82, "#ffa3ae"), (1, "#fff3f4")]
GOLD = [(0, "#3a2200"), (0.3, "#9a6200"), (0.55, "#e0a820"), (0.8, "#ffe07a"), (1, "#fffbe8")]


def card(tier, variant):
    doc = s.Svg(W, H)
    SCENES[(tier, variant)](doc)
    finish(doc, tier)
    return doc


def finish(doc, tier):
    """Shade the text areas, then the tier's own border."""
    top_left = s.radial(doc, [(0, "#000000", 0.55), (1, "#000000", 0)], cx=0, cy=0, r=0.55)
    doc.add(f'<rect width="{W}" height="{H}" fill="url(#{top_left})"/>')
    bottom = s.linear(doc, [(0, "#000000", 0), (0.55, "#000000", 0.45), (1, "#000000", 0.8)], 0, 0, 0, 1)
    doc.add(f'<rect y="{H * 0.66:.0f}" width="{W}" height="{H * 0.34:.0f}" fill="url(#{bottom})"/>')
    edge = s.radial(doc, [(0.6, "#000000", 0), (1, "#000000", 0.5)], r=0.75)
    doc.add(f'<rect width="{W}" height="{H}" fill="url(#{edge})"/>')
    inset = 7
    if tier == 1:
        colour, second = "#6b4a2a", "#2a1a0c"
    elif tier == 2:
        colour, second = "#c9c3b4", "#4a4438"
    else:
        colour, second = "#f2c94c", "#6e4a00"
    doc.add(
        f'<rect x="{inset}" y="{inset}" width="{W - 2 * inset}" height="{H - 2 * inset}" rx="12" fill="none" '
        f'stroke="{second}" stroke-width="4" stroke-opacity="0.8"/>'
    )
    doc.add(
        f'<rect x="{inset}" y="{inset}" width="{W - 2 * inset}" height="{H - 2 * inset}" rx="12" fill="none" '
        f'stroke="{colour}" stroke-width="1.6" stroke-opacity="0.9"/>'
    )
    for cx, cy in ((inset, inset), (W - inset, inset), (inset, H - inset), (W - inset, H - inset)):
        if tier == 1:
            doc.add(f'<circle cx="{cx + (6 if cx < W / 2 else -6)}" cy="{cy + (6 if cy < H / 2 else -6)}" r="3" fill="{colour}" stroke="{second}"/>')
        else:
            x = cx + (7 if cx < W / 2 else -7)
            y = cy + (7 if cy < H / 2 else -7)
            r = 6 if tier == 3 else 4.5
            doc.add(
                f'<polygon points="{x},{y - r} {x + r},{y} {x},{y + r} {x - r},{y}" fill="{colour}" stroke="{second}" stroke-width="1"/>'
            )


# ---------------------------------------------------------------------------------------------
# Tier 1: the mines


def mine_entrance(doc):
    doc.add(sc.sky(doc, W, H, [(0, "#1b1030"), (0.28, "#5a2a3a"), (0.42, "#c0683a"), (0.5, "#e8a35a")]))
    doc.add(sc.stars(W, H, 30, 5, top=0, bottom=0.25))
    doc.add(sc.glow(doc, 190, 150, 90, "#ffd08a", 0.45))
    doc.add(f'<path d="{sc.ridge(W, 104, 30, 3, steps=8, bottom=H, roughness=0.2)}" fill="#5a3048"/>')
    doc.add(f'<path d="{sc.ridge(W, 124, 14, 8, steps=14, bottom=H, roughness=0.3)}" fill="#3a2233"/>')
    hill = s.linear(doc, [(0, "#5b3a22"), (1, "#24150b")])
    doc.add(f'<path d="M-2,{H} L-2,150 C60,120 120,118 170,135 C210,148 240,140 258,150 L258,{H}Z" fill="url(#{hill})"/>')
    rock = s.texture(doc, "0.035 0.06", 4, 17, "#120904", alpha_gain=1.6, alpha_bias=-0.45)
    doc.add(f'<path d="M-2,{H} L-2,150 C60,120 120,118 170,135 C210,148 240,140 258,150 L258,{H}Z" fill="#000" filter="url(#{rock})"/>')
    # Tunnel mouth with its timber frame and the lantern light inside.
    doc.add(sc.glow(doc, 138, 228, 120, "#ffb347", 0.35))
    inside = s.radial(doc, [(0, "#ffcf7a"), (0.35, "#a2561d"), (1, "#120703")], cx=0.5, cy=0.7, r=0.7)
    doc.add(f'<path d="{sc.arch_path(138, 262, 92, 118)}" fill="url(#{inside})"/>')
    wood = s.linear(doc, [(0, "#8a5a2e"), (0.5, "#5e3a1a"), (1, "#3a220e")], 0, 0, 1, 0)
    doc.add(f'<rect x="88" y="150" width="13" height="116" fill="url(#{wood})" stroke="#24140a"/>')
    doc.add(f'<rect x="175" y="150" width="13" height="116" fill="url(#{wood})" stroke="#24140a"/>')
    beam = s.linear(doc, [(0, "#a06a38"), (1, "#4a2c12")])
    doc.add(f'<rect x="78" y="140" width="120" height="15" rx="2" fill="url(#{beam})" stroke="#24140a"/>')
    doc.add(sc.glow(doc, 138, 196, 22, "#fff2b0", 0.9))
    doc.add('<rect x="133" y="188" width="10" height="14" rx="2" fill="#ffe9a0" stroke="#5a3a10" stroke-width="1.5"/>')
    doc.add('<path d="M138,155 L138,188" stroke="#2a1a0a" stroke-width="1.5"/>')
    # Rails running out of the tunnel.
    doc.add('<path d="M122,262 L70,352 M154,262 L206,352" stroke="#8a8a90" stroke-width="3"/>')
    for i in range(7):
        t = i / 6
        y = 268 + t * 84
        half = 18 + t * 62
        doc.add(f'<rect x="{138 - half:.1f}" y="{y:.1f}" width="{half * 2:.1f}" height="{3 + t * 5:.1f}" fill="#4a2e16" stroke="#24140a" stroke-width="0.8"/>')
    doc.add('<path d="M122,262 L70,352 M154,262 L206,352" stroke="#c9c9d0" stroke-width="1.2"/>')
    # Ore and shards glinting at the tunnel mouth.
    doc.add(sc.crystal_cluster(doc, 214, 262, 34, EMERALD, 4, count=4))
    doc.add(sc.crystal_cluster(doc, 58, 270, 26, SAPPHIRE, 9, count=3))
    doc.add(sc.sparkles(doc, W, H, 6, 12, "#fff6d0", 5, region=(0.15, 0.62, 0.95, 0.8)))


def crystal_cavern(doc):
    doc.add(f'<rect width="{W}" height="{H}" fill="#150d0a"/>')
    doc.add(sc.glow(doc, 150, 200, 210, "#1f8a6a", 0.55))
    stone = s.texture(doc, "0.02 0.045", 5, 31, "#3a2a22", alpha_gain=1.8, alpha_bias=-0.5)
    doc.add(f'<rect width="{W}" height="{H}" filter="url(#{stone})"/>')
    # Dark rock all round a ragged hollow, with stalactites hanging into it.
    doc.add(
        f'<path d="M0,0 L{W},0 L{W},{H} L0,{H}Z {sc.ragged_loop(140, 180, 108, 140, 29)}" '
        f'fill="#0c0705" fill-opacity="0.8" fill-rule="evenodd"/>'
    )
    rock = s.linear(doc, [(0, "#3a2a20"), (1, "#0c0705")])
    for x, top, ln in ((118, 44, 40), (140, 40, 62), (164, 42, 34), (190, 50, 70), (214, 64, 40), (234, 86, 30)):
        doc.add(f'<path d="M{x - 10},{top - 10} Q{x - 2},{top + ln * 0.5} {x + 1},{top + ln} Q{x + 5},{top + ln * 0.5} {x + 11},{top - 10}Z" fill="url(#{rock})"/>')
    for x, ln in ((36, 40), (246, 52)):
        doc.add(f'<path d="M{x - 14},300 Q{x - 3},{300 - ln * 0.6} {x},{300 - ln} Q{x + 4},{300 - ln * 0.6} {x + 14},300Z" fill="#1a100b"/>')
    doc.add(sc.glow(doc, 150, 220, 90, "#7dffc8", 0.5))
    doc.add(sc.crystal_cluster(doc, 150, 262, 118, EMERALD, 21, count=9))
    doc.add(sc.crystal_cluster(doc, 66, 270, 50, AMETHYST, 5, count=4))
    doc.add(sc.crystal_cluster(doc, 222, 268, 44, EMERALD, 7, count=3))
    # Still pool catching the light.
    pool = s.linear(doc, [(0, "#2bb38a", 0.55), (1, "#04140f", 0.95)])
    doc.add(f'<ellipse cx="140" cy="292" rx="112" ry="22" fill="url(#{pool})"/>')
    doc.add(sc.wave_lines(W, 280, 308, 14, 3, "#b8ffe6", 0.5))
    doc.add(sc.sparkles(doc, W, H, 10, 44, "#e8fff4", 7, region=(0.3, 0.3, 0.9, 0.72)))


def mine_shaft(doc):
    vx, vy = 150, 175
    wall = s.radial(doc, [(0, "#e0a050"), (0.25, "#6a3c18"), (1, "#120904")], cx=vx / W, cy=vy / H, r=0.75)
    doc.add(f'<rect width="{W}" height="{H}" fill="url(#{wall})"/>')
    rock = s.texture(doc, "0.03 0.05", 5, 77, "#0e0703", alpha_gain=1.7, alpha_bias=-0.4)
    doc.add(f'<rect width="{W}" height="{H}" filter="url(#{rock})"/>')
    doc.add(sc.glow(doc, vx, vy, 40, "#fff0c0", 0.9))
    # Timber frames receding towards the light.
    wood = "#5a361a"
    for i in range(6, -1, -1):
        t = 0.16 + 0.84 * (i / 6) ** 1.6
        half_w = 150 * t
        top = vy - 190 * t
        bottom = vy + 175 * t
        thick = 16 * t
        shade = s.mix("#120904", wood, 0.35 + 0.65 * (1 - i / 6) * 0 + 0.65 * t)
        doc.add(
            f'<g fill="{shade}" stroke="#1a0e05" stroke-width="{max(0.5, t * 1.5):.2f}">'
            f'<rect x="{vx - half_w:.1f}" y="{top:.1f}" width="{thick:.1f}" height="{bottom - top:.1f}"/>'
            f'<rect x="{vx + half_w - thick:.1f}" y="{top:.1f}" width="{thick:.1f}" height="{bottom - top:.1f}"/>'
            f'<rect x="{vx - half_w - thick * 0.4:.1f}" y="{top - thick * 0.2:.1f}" width="{half_w * 2 + thick * 0.8:.1f}" height="{thick:.1f}"/></g>'
        )
    # Rails to the vanishing point.
    doc.add(f'<path d="M{vx - 6},{vy + 30} L40,{H} M{vx + 6},{vy + 30} L228,{H}" stroke="#b7b7c0" stroke-width="2.5"/>')
    for i in range(9):
        t = (i / 8) ** 1.7
        y = vy + 32 + t * (H - vy - 32)
        half = 8 + t * 100
        doc.add(f'<rect x="{vx - half:.1f}" y="{y:.1f}" width="{half * 2:.1f}" height="{1.5 + t * 6:.1f}" fill="#3d240f"/>')
    # Hanging lantern in front.
    doc.add('<path d="M200,0 L200,92" stroke="#1a0e05" stroke-width="2"/>')
    doc.add(sc.glow(doc, 200, 108, 70, "#ffc060", 0.6))
    doc.add('<path d="M188,94 L212,94 L208,126 L192,126Z" fill="#ffe7a0" stroke="#3a2410" stroke-width="2.5"/>')
    doc.add('<path d="M186,94 L214,94 L200,84Z" fill="#3a2410"/>')
    # Veins of ore in the walls.
    for x, y, ramp, seed in ((44, 250, SAPPHIRE, 3), (224, 234, RUBY, 8), (70, 120, EMERALD, 13)):
        doc.add(sc.crystal_cluster(doc, x, y, 30, ramp, seed, count=3))
    doc.add(sc.sparkles(doc, W, H, 8, 19, "#fff3cc", 5, region=(0.08, 0.25, 0.95, 0.75)))


# ---------------------------------------------------------------------------------------------
# Tier 2: the trade cities


def river_city(doc):
    doc.add(sc.sky(doc, W, H, [(0, "#0d1b3d"), (0.3, "#3b2a6b"), (0.48, "#c0587a"), (0.56, "#f0a36a")]))
    doc.add(sc.stars(W, H, 45, 21, top=0, bottom=0.3))
    doc.add(f'<circle cx="196" cy="70" r="20" fill="#fff4d8"/>')
    doc.add(sc.glow(doc, 196, 70, 60, "#ffe3b0", 0.5))
    doc.add(f'<path d="{sc.ridge(W, 178, 10, 4, bottom=H)}" fill="#3b2550"/>')
    # Skyline: towers and domes with lit windows.
    city = "#1a1030"
    rng = random.Random(7)
    blocks = [(0, 40, 150), (34, 30, 168), (60, 26, 140), (82, 34, 160), (112, 30, 132), (140, 40, 150), (176, 28, 162), (200, 30, 146), (226, 34, 158)]
    for x, w, top in blocks:
        doc.add(f'<rect x="{x}" y="{top}" width="{w}" height="{208 - top}" fill="{city}"/>')
        for _ in range(4):
            wx = x + rng.uniform(4, w - 8)
            wy = rng.uniform(top + 6, 200)
            doc.add(f'<rect x="{wx:.1f}" y="{wy:.1f}" width="3" height="4.5" fill="#ffcf70" fill-opacity="{rng.uniform(0.6, 1):.2f}"/>')
    doc.add(f'<path d="{sc.onion_dome(128, 134, 40, 44)}" fill="{city}"/>')
    doc.add('<rect x="126.5" y="80" width="3" height="12" fill="#1a1030"/>')
    doc.add(f'<path d="{sc.onion_dome(50, 142, 24, 30)}" fill="{city}"/>')
    doc.add(f'<path d="{sc.onion_dome(158, 150, 22, 26)}" fill="{city}"/>')
    doc.add('<path d="M96,132 L100,96 L104,132Z M214,148 L218,112 L222,148Z" fill="#1a1030"/>')
    doc.add(sc.glow(doc, 128, 140, 26, "#ffd27a", 0.45))
    # River with the city's reflection and a bridge.
    water = s.linear(doc, [(0, "#4a3270"), (0.4, "#261a45"), (1, "#0a0818")])
    doc.add(f'<rect y="206" width="{W}" height="{H - 206}" fill="url(#{water})"/>')
    doc.add(sc.wave_lines(W, 212, 330, 40, 9, "#ffcf8a", 0.55))
    doc.add('<path d="M-4,214 L260,214 L260,222 L-4,222Z" fill="#140c24"/>')
    for x in (30, 100, 170, 240):
        doc.add(f'<path d="M{x - 36},222 Q{x},180 {x + 36},222Z" fill="#0f0a1c"/>')
        doc.add(f'<path d="M{x - 30},222 Q{x},190 {x + 30},222" fill="none" stroke="#ffcf70" stroke-opacity="0.35" stroke-width="1"/>')
    doc.add(f'<path d="M0,206 L{W},206 L{W},214 L0,214Z" fill="#1f1436"/>')
    doc.add(sc.sparkles(doc, W, H, 6, 71, "#ffe9c0", 4, region=(0.1, 0.62, 0.9, 0.85)))


def galleon(doc):
    doc.add(sc.sky(doc, W, H, [(0, "#2a0f3a"), (0.25, "#8a2a55"), (0.45, "#f07a45"), (0.55, "#ffd27a")]))
    doc.add(f'<circle cx="92" cy="188" r="34" fill="#fff0b8"/>')
    doc.add(sc.glow(doc, 92, 188, 110, "#ffd080", 0.55))
    for i, (y, op) in enumerate(((120, 0.35), (148, 0.3), (96, 0.25))):
        doc.add(f'<path d="M{-20 + i * 40},{y} q40,-14 90,-4 q30,-12 70,2 q30,-6 60,6 L{-20 + i * 40},{y + 6}Z" fill="#5a1f4a" fill-opacity="{op}"/>')
    sea = s.linear(doc, [(0, "#f2a060"), (0.15, "#7a3a5a"), (1, "#0e0a24")])
    doc.add(f'<rect y="196" width="{W}" height="{H - 196}" fill="url(#{sea})"/>')
    glare = s.linear(doc, [(0, "#fff0b8", 0.4), (1, "#fff0b8", 0)])
    doc.add(f'<path d="M52,197 L132,197 L116,300 L68,300Z" fill="url(#{glare})"/>')
    doc.add(sc.wave_lines(W, 200, 340, 55, 13, "#ffe0a8", 0.6))
    # The ship: hull, three masts and full sails, all in silhouette against the sun.
    ink = "#1a0c1e"
    doc.add(f'<path d="M104,214 L222,214 L212,236 Q160,244 118,236Z" fill="{ink}"/>')
    doc.add(f'<path d="M104,214 L96,204 L122,206Z M222,214 L236,196 L228,214Z" fill="{ink}"/>')
    sail = s.linear(doc, [(0, "#fbe3c4"), (0.6, "#e2b08a"), (1, "#a86a58")], 0, 0, 1, 1)
    for x, top in ((134, 112), (164, 96), (196, 118)):
        doc.add(f'<rect x="{x - 1.5}" y="{top}" width="3" height="{214 - top}" fill="{ink}"/>')
        for y, wd in ((top + 10, 18), (top + 40, 22), (top + 70, 24)):
            if y + 26 > 212:
                continue
            doc.add(f'<path d="M{x - wd},{y} Q{x},{y - 4} {x + wd},{y} Q{x + wd + 4},{y + 14} {x + wd - 2},{y + 26} Q{x},{y + 30} {x - wd + 2},{y + 26} Q{x - wd - 4},{y + 14} {x - wd},{y}Z" fill="url(#{sail})" stroke="{ink}" stroke-width="1.5"/>')
        doc.add(f'<path d="M{x},{top} l0,-10 l12,5Z" fill="#c0304a"/>')
    doc.add(f'<path d="M236,196 L164,96 M104,214 L134,112" stroke="{ink}" stroke-width="1"/>')
    for x, y in ((60, 110), (78, 126), (212, 70)):
        doc.add(f'<path d="M{x - 7},{y} q4,-5 7,0 q3,-5 7,0" stroke="{ink}" stroke-width="1.6" fill="none"/>')
    doc.add(sc.sparkles(doc, W, H, 5, 5, "#fff4d0", 5, region=(0.15, 0.58, 0.6, 0.72)))


def mountain_fort(doc):
    doc.add(sc.sky(doc, W, H, [(0, "#0a1f33"), (0.3, "#1f4f6b"), (0.5, "#7ab0a8"), (0.58, "#e8c88a")]))
    doc.add(sc.stars(W, H, 25, 33, top=0, bottom=0.2))
    layers = [(150, 40, "#3f6a7a", 2), (182, 30, "#2c4b5e", 5), (214, 26, "#1d3346", 7), (252, 22, "#122232", 9)]
    far = sc.ridge(W, 112, 44, 11, steps=7, bottom=H, roughness=0.15)
    snow = doc.new_id("snow")
    doc.define(f'<clipPath id="{snow}"><path d="{far}"/></clipPath>')
    doc.add(f'<path d="{far}" fill="#5d8a92"/>')
    cap = s.linear(doc, [(0, "#f4fbfa"), (1, "#b8d4d4")])
    doc.add(f'<rect width="{W}" height="96" fill="url(#{cap})" clip-path="url(#{snow})"/>')
    for base, amp, colour, seed in layers:
        doc.add(f'<path d="{sc.ridge(W, base, amp, seed, bottom=H)}" fill="{colour}"/>')
    # The fortress on its crag, windows lit.
    fort = "#0f1a26"
    doc.add(f'<path d="M150,210 L160,170 L206,170 L214,210Z" fill="{fort}"/>')
    doc.add(f'<rect x="164" y="128" width="22" height="44" fill="{fort}"/>')
    doc.add(f'<rect x="188" y="142" width="16" height="30" fill="{fort}"/>')
    for x in range(164, 186, 6):
        doc.add(f'<rect x="{x}" y="122" width="4" height="7" fill="{fort}"/>')
    doc.add(f'<path d="M186,142 L196,124 L206,142Z" fill="{fort}"/>')
    doc.add(f'<path d="M162,128 L175,104 L188,128Z" fill="{fort}"/>')
    doc.add('<path d="M175,104 L175,92 L186,96 L175,100" fill="#d04a4a" stroke="#0f1a26" stroke-width="1"/>')
    for x, y in ((172, 140), (178, 150), (194, 154), (170, 186), (190, 190)):
        doc.add(f'<rect x="{x}" y="{y}" width="3.5" height="5" fill="#ffd27a"/>')
    doc.add(sc.glow(doc, 182, 160, 40, "#ffd27a", 0.3))
    # Road of lanterns winding up to the gate.
    road = "M40,352 C70,300 170,300 120,262 C90,240 150,228 176,212"
    doc.add(f'<path d="{road}" stroke="#2a3a44" stroke-width="14" fill="none" stroke-linecap="round"/>')
    doc.add(f'<path d="{road}" stroke="#c9a66b" stroke-opacity="0.45" stroke-width="3" fill="none" stroke-dasharray="2 9"/>')
    for x, y in ((62, 318), (150, 296), (110, 252), (158, 222)):
        doc.add(sc.glow(doc, x, y, 12, "#ffcf70", 0.9))
    doc.add(sc.sparkles(doc, W, H, 4, 61, "#ffffff", 4, region=(0.55, 0.12, 0.95, 0.3)))


# ---------------------------------------------------------------------------------------------
# Tier 3: the royal court


def palace(doc):
    doc.add(sc.sky(doc, W, H, [(0, "#050a24"), (0.35, "#10205a"), (0.55, "#3a2a7a")]))
    doc.add(sc.stars(W, H, 70, 3, top=0, bottom=0.45, max_r=1.5))
    doc.add(sc.rays(128, 120, 14, 190, 170, -175, "#ffe7a0", 0.06, 4))
    doc.add(sc.glow(doc, 128, 150, 130, "#ffcf60", 0.35))
    gold = s.linear(doc, [(0, "#ffe9a0"), (0.5, "#d99a28"), (1, "#6a4300")])
    body = "#1c1440"
    # Central dome, minarets and wings.
    doc.add(f'<rect x="40" y="160" width="176" height="60" fill="{body}"/>')
    doc.add(f'<path d="{sc.onion_dome(128, 132, 86, 84)}" fill="url(#{gold})"/>')
    doc.add(f'<rect x="88" y="130" width="80" height="34" fill="{body}"/>')
    doc.add('<rect x="126.5" y="34" width="3" height="16" fill="#ffe9a0"/><circle cx="128" cy="34" r="4" fill="#ffe9a0"/>')
    for x in (30, 226):
        doc.add(f'<rect x="{x - 7}" y="96" width="14" height="124" fill="{body}"/>')
        doc.add(f'<path d="{sc.onion_dome(x, 98, 20, 26)}" fill="url(#{gold})"/>')
        doc.add(f'<rect x="{x - 10}" y="120" width="20" height="4" fill="url(#{gold})"/>')
    for x in (66, 190):
        doc.add(f'<path d="{sc.onion_dome(x, 162, 34, 36)}" fill="url(#{gold})"/>')
    for x in range(52, 212, 16):
        doc.add(f'<path d="{sc.arch_path(x + 6, 214, 9, 22)}" fill="#ffd27a"/>')
    for x in range(98, 162, 14):
        doc.add(f'<path d="{sc.arch_path(x + 5, 160, 7, 18)}" fill="#ffe6a8"/>')
    doc.add(f'<path d="{sc.arch_path(128, 220, 26, 40)}" fill="#ffe9b8"/>')
    # Reflecting pool.
    pool = s.linear(doc, [(0, "#2a2a6a"), (1, "#050818")])
    doc.add(f'<rect y="220" width="{W}" height="{H - 220}" fill="url(#{pool})"/>')
    doc.add('<path d="M80,222 L176,222 L150,330 L106,330Z" fill="#ffcf60" fill-opacity="0.18"/>')
    doc.add(sc.wave_lines(W, 226, 340, 45, 17, "#ffd98a", 0.55))
    doc.add(sc.sparkles(doc, W, H, 9, 27, "#fff8dc", 7, region=(0.08, 0.05, 0.95, 0.35)))


def throne_room(doc):
    vx, vy = 128, 150
    doc.add(f'<rect width="{W}" height="{H}" fill="#1a0a14"/>')
    # Rose window and its light.
    doc.add(sc.glow(doc, vx, 92, 120, "#ffcf7a", 0.45))
    doc.add(f'<circle cx="{vx}" cy="92" r="40" fill="#2a0f20" stroke="#e0b048" stroke-width="3"/>')
    colours = ["#c62828", "#1565c0", "#2e7d32", "#f2c94c", "#8e44ad", "#1565c0", "#c62828", "#2e7d32"]
    for k in range(8):
        p1 = s.polar(vx, 92, 36, k * 45)
        p2 = s.polar(vx, 92, 36, k * 45 + 45)
        doc.add(f'<polygon points="{vx},92 {p1[0]:.1f},{p1[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}" fill="{colours[k]}" fill-opacity="0.85" stroke="#e0b048" stroke-width="1.5"/>')
    doc.add(f'<circle cx="{vx}" cy="92" r="11" fill="#fff0c0" stroke="#e0b048" stroke-width="2"/>')
    doc.add(sc.rays(vx, 92, 9, 300, 60, 60, "#ffe6a8", 0.07, 8))
    # Floor in perspective.
    floor = s.linear(doc, [(0, "#3a1a10"), (1, "#120604")])
    doc.add(f'<path d="M0,{H} L0,{vy + 50} L{W},{vy + 50} L{W},{H}Z" fill="url(#{floor})"/>')
    for i in range(-6, 7):
        doc.add(f'<path d="M{vx + i * 8},{vy + 50} L{vx + i * 60},{H}" stroke="#e0b048" stroke-opacity="0.18" stroke-width="1"/>')
    for j in range(6):
        y = vy + 50 + (H - vy - 50) * (j / 6) ** 1.8
        doc.add(f'<path d="M0,{y:.1f} L{W},{y:.1f}" stroke="#e0b048" stroke-opacity="0.16" stroke-width="1"/>')
    carpet = s.linear(doc, [(0, "#7a0a1a"), (1, "#c0182e")])
    doc.add(f'<path d="M{vx - 16},{vy + 50} L{vx + 16},{vy + 50} L{vx + 70},{H} L{vx - 70},{H}Z" fill="url(#{carpet})"/>')
    doc.add(f'<path d="M{vx - 16},{vy + 50} L{vx - 70},{H} M{vx + 16},{vy + 50} L{vx + 70},{H}" stroke="#f2c94c" stroke-width="2"/>')
    # Throne under a golden canopy.
    gold = s.linear(doc, [(0, "#fff0b0"), (0.5, "#e0a830"), (1, "#6a4300")], 0, 0, 1, 1)
    doc.add(f'<path d="M{vx - 22},{vy + 52} L{vx - 22},{vy + 2} Q{vx},{vy - 26} {vx + 22},{vy + 2} L{vx + 22},{vy + 52}Z" fill="url(#{gold})" stroke="#4a2a00" stroke-width="1.5"/>')
    doc.add(f'<path d="M{vx - 14},{vy + 40} L{vx - 14},{vy + 8} Q{vx},{vy - 10} {vx + 14},{vy + 8} L{vx + 14},{vy + 40}Z" fill="#8a0f22"/>')
    doc.add(f'<rect x="{vx - 26}" y="{vy + 34}" width="52" height="10" rx="2" fill="url(#{gold})" stroke="#4a2a00"/>')
    doc.add(f'<polygon points="{vx},{vy - 30} {vx + 6},{vy - 22} {vx},{vy - 14} {vx - 6},{vy - 22}" fill="#ff5a6a" stroke="#fff0c0" stroke-width="1"/>')
    # Columns in perspective on both sides, with banners.
    stone = s.linear(doc, [(0, "#4a2a30"), (0.4, "#a07060"), (1, "#2a1218")], 0, 0, 1, 0)
    for side in (-1, 1):
        for i, t in enumerate((1.0, 0.62, 0.4)):
            x = vx + side * (22 + 86 * t)
            w = 26 * t
            top = vy - 150 * t + 10
            bottom = vy + 50 + 150 * t * 0.9
            doc.add(f'<rect x="{x - w / 2:.1f}" y="{top:.1f}" width="{w:.1f}" height="{bottom - top:.1f}" fill="url(#{stone})"/>')
            doc.add(f'<rect x="{x - w * 0.7:.1f}" y="{top:.1f}" width="{w * 1.4:.1f}" height="{6 * t:.1f}" fill="#e0b048"/>')
            doc.add(f'<rect x="{x - w * 0.7:.1f}" y="{bottom - 6 * t:.1f}" width="{w * 1.4:.1f}" height="{6 * t:.1f}" fill="#e0b048"/>')
            if i > 0:
                bw = w * 0.9
                by = top + 14 * t
                doc.add(f'<path d="M{x - bw / 2:.1f},{by:.1f} h{bw:.1f} v{70 * t:.1f} l{-bw / 2:.1f},{-12 * t:.1f} l{-bw / 2:.1f},{12 * t:.1f}Z" fill="#1a3a8a" stroke="#e0b048" stroke-width="{t:.2f}"/>')
    doc.add(sc.sparkles(doc, W, H, 6, 88, "#fff4d0", 5, region=(0.3, 0.15, 0.7, 0.5)))


def crown(doc):
    drape = s.linear(doc, [(0, "#2a0830"), (0.5, "#4a1050"), (1, "#14041a")], 0, 0, 1, 0)
    doc.add(f'<rect width="{W}" height="{H}" fill="url(#{drape})"/>')
    # Velvet folds.
    for i in range(9):
        x = i * 32 - 8
        fold = s.linear(doc, [(0, "#000000", 0.45), (0.5, "#c070d0", 0.14), (1, "#000000", 0.45)], 0, 0, 1, 0)
        doc.add(f'<path d="M{x},0 C{x + 8},120 {x - 6},240 {x + 4},{H} L{x + 34},{H} C{x + 26},240 {x + 38},120 {x + 30},0Z" fill="url(#{fold})"/>')
    doc.add(sc.rays(128, 150, 16, 230, 360, 0, "#ffe6a0", 0.07, 14))
    doc.add(sc.glow(doc, 128, 170, 130, "#ffd77a", 0.5))
    # Cushion with tassels.
    cushion = s.radial(doc, [(0, "#e0303e"), (0.7, "#8a0a1e"), (1, "#4a0410")], cx=0.45, cy=0.35, r=0.7)
    doc.add(f'<path d="M50,240 Q128,212 206,240 Q222,262 206,284 Q128,304 50,284 Q34,262 50,240Z" fill="url(#{cushion})"/>')
    doc.add('<path d="M58,266 Q128,250 198,266" stroke="#f2c94c" stroke-width="1.2" stroke-dasharray="3 3" fill="none"/>')
    for x, y in ((48, 244), (208, 244), (48, 282), (208, 282)):
        doc.add(f'<circle cx="{x}" cy="{y}" r="4" fill="#f2c94c"/>')
        doc.add(f'<path d="M{x - 4},{y + 2} L{x - 6},{y + 20} L{x + 6},{y + 20} L{x + 4},{y + 2}Z" fill="#d9a628"/>')
    # The crown.
    gold = s.linear(doc, [(0, "#fff4c0"), (0.35, "#f2c94c"), (0.7, "#b07810"), (1, "#5a3a00")], 0, 0, 0, 1)
    gold_side = s.linear(doc, [(0, "#7a5200"), (0.3, "#f7d872"), (0.55, "#fff6cf"), (0.8, "#d49a20"), (1, "#6a4300")], 0, 0, 1, 0)
    doc.add(
        '<path d="M70,236 L62,150 L94,188 L110,132 L128,176 L146,132 L162,188 L194,150 L186,236 Q128,252 70,236Z" '
        f'fill="url(#{gold})" stroke="#4a2e00" stroke-width="2" stroke-linejoin="round"/>'
    )
    doc.add(f'<path d="M68,214 Q128,230 188,214 L186,238 Q128,254 70,238Z" fill="url(#{gold_side})" stroke="#4a2e00" stroke-width="1.5"/>')
    for x, y in ((62, 150), (110, 132), (146, 132), (194, 150)):
        doc.add(f'<circle cx="{x}" cy="{y - 4}" r="6" fill="#fff0c0" stroke="#4a2e00" stroke-width="1.2"/>')
    doc.add('<circle cx="128" cy="164" r="6" fill="#fff0c0" stroke="#4a2e00" stroke-width="1.2"/>')
    jewels = [(88, 228, RUBY), (108, 232, SAPPHIRE), (128, 234, EMERALD), (148, 232, SAPPHIRE), (168, 228, RUBY)]
    for x, y, ramp in jewels:
        jid = s.radial(doc, [(0, s.ramp(ramp, 0.95)), (0.45, s.ramp(ramp, 0.6)), (1, s.ramp(ramp, 0.15))], cx=0.35, cy=0.35, r=0.7)
        doc.add(f'<ellipse cx="{x}" cy="{y}" rx="6.5" ry="5.5" fill="url(#{jid})" stroke="#4a2e00" stroke-width="1"/>')
    big = s.radial(doc, [(0, "#ffffff"), (0.4, s.ramp(RUBY, 0.65)), (1, s.ramp(RUBY, 0.1))], cx=0.35, cy=0.3, r=0.75)
    doc.add(f'<path d="M128,186 L140,200 L128,214 L116,200Z" fill="url(#{big})" stroke="#4a2e00" stroke-width="1.2"/>')
    doc.add(s.star4(120, 190, 9))
    doc.add(s.star4(186, 160, 11, opacity=0.85))
    doc.add(s.star4(72, 206, 7, opacity=0.8))
    doc.add(sc.sparkles(doc, W, H, 8, 56, "#fff4d0", 5, region=(0.25, 0.12, 0.85, 0.4)))


SCENES = {
    (1, 1): mine_entrance,
    (1, 2): crystal_cavern,
    (1, 3): mine_shaft,
    (2, 1): river_city,
    (2, 2): galleon,
    (2, 3): mountain_fort,
    (3, 1): palace,
    (3, 2): throne_room,
    (3, 3): crown,
}
