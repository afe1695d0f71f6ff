"""The GLIMMORA wordmark: carved gold roman capitals whose O is a cut diamond flashing the six
gem colours, over a gold rule. Transparent, for the main menu's dark gradient."""

from . import gems
from . import svg as s

W, H = 900, 360
CAP = 100  # letters are drawn 100 units tall, baseline at y=100

# Each letter: (advance width, SVG path in its own box). Thick stems 20, hairlines 8, serifs 5.
# Pieces of a letter wind the same way so they merge; counters wind the other way.
LETTERS = {
    "G": (
        100,
        "M84.2,18.6 A46,51 0 1,0 84.2,81.4 L71.6,76.5 A30,43 0 1,1 71.6,23.5Z "
        "M70,54 L70,96 L80,100 L92,94 L92,54Z M56,52 L56,60 L100,60 L100,52Z M82,4 L82,28 L89,32 L89,4Z",
    ),
    "L": (74, "M6,0 L26,0 L26,90 L62,90 L62,72 L70,68 L70,100 L0,100 L0,95 L6,95 L6,5 L0,5 L0,0Z M26,0 L34,0 L34,5 L26,5Z"),
    "I": (36, "M0,0 L34,0 L34,5 L27,5 L27,95 L34,95 L34,100 L0,100 L0,95 L7,95 L7,5 L0,5Z"),
    "M": (
        114,
        "M2,0 L22,0 L22,5 L18,5 L18,95 L28,95 L28,100 L0,100 L0,95 L10,95 L10,5 L2,5Z "
        "M10,0 L30,0 L62,100 L50,100Z M52,100 L90,0 L98,0 L60,100Z "
        "M82,0 L112,0 L112,5 L104,5 L104,95 L112,95 L112,100 L74,100 L74,95 L82,95Z",
    ),
    "R": (
        92,
        "M0,0 L52,0 A27,27 0 0,1 52,54 L28,54 L28,95 L36,95 L36,100 L0,100 L0,95 L8,95 L8,5 L0,5Z "
        "M28,9 L28,45 L48,45 A18,18 0 0,0 48,9Z M42,50 L57,50 L86,95 L92,95 L92,100 L66,100 L66,95 L70,95Z",
    ),
    "A": (
        104,
        "M44,0 L58,0 L96,95 L104,95 L104,100 L74,100 L74,95 L78,95 L66,66 L30,66 L19,95 L26,95 L26,100 L0,100 L0,95 L6,95Z "
        "M33,58 L62,58 L48,22Z",
    ),
}
GEM_SIZE = 112  # the O
SPACING = 12
WORD = "GLIMMORA"


def logo():
    doc = s.Svg(W, H)
    scale = 1.02
    widths = [GEM_SIZE if ch == "O" else LETTERS[ch][0] for ch in WORD]
    total = (sum(widths) + SPACING * (len(WORD) - 1)) * scale
    x = (W - total) / 2
    top = 112
    gold = s.linear(
        doc,
        [(0, "#fff6c8"), (0.35, "#f6d26a"), (0.55, "#d99a22"), (0.75, "#f2c14e"), (1, "#7a4a00")],
        0, 0, 0, CAP, user=True,
    )  # in each letter's own units, since the letters carry their transform
    raised = s.bevel(doc, deviation=1.6, surface=3, strength=0.65, exponent=22)
    lift = s.shadow(doc, 0, 6, 6, 0.75)
    halo = s.glow(doc, 14, "#ffcf5a", 0.25)

    letters = []
    gem_at = None
    for ch, w in zip(WORD, widths):
        if ch == "O":
            gem_at = (x + w * scale / 2, top + CAP * scale / 2)
        else:
            letters.append(
                f'<path transform="translate({x:.1f},{top}) scale({scale})" d="{LETTERS[ch][1]}"/>'
            )
        x += (w + SPACING) * scale
    word = "".join(letters)
    doc.add(f'<g filter="url(#{halo})"><g fill="#2a1800" stroke="#2a1800" stroke-width="7" stroke-linejoin="round">{word}</g></g>')
    doc.add(f'<g filter="url(#{lift})"><g filter="url(#{raised})" fill="url(#{gold})">{word}</g></g>')
    doc.add(diamond(doc, gem_at[0], gem_at[1], GEM_SIZE * scale / 2))
    doc.add(rule(doc, W / 2, top + CAP * scale + 40, 300))
    doc.add(s.star4(gem_at[0] + 50, gem_at[1] - 62, 16, opacity=0.95))
    doc.add(s.star4(150, 108, 10, "#fff3c0", 0.8))
    doc.add(s.star4(770, 250, 9, "#fff3c0", 0.7))
    return doc


def diamond(doc, cx, cy, r):
    """The O: a gold bezel holding a round brilliant whose facets catch the gem colours."""
    ring = s.linear(doc, [(0, "#fff3c0"), (0.4, "#e7b53c"), (0.7, "#8a5a00"), (1, "#f2c94c")], 0, 0, 1, 1)
    raised = s.bevel(doc, deviation=2, surface=3, strength=0.7, exponent=20)
    lift = s.shadow(doc, 0, 6, 6, 0.75)
    glow = s.glow(doc, 18, "#bfe6ff", 0.45)
    stone_r = r * 0.8
    facets = gems.brilliant(cx, cy, stone_r, gems.round_outline, n=8, start_deg=-90, table=0.52)
    white = gems.PALETTES["white"]["ramp"]
    fire = ["#c62828", "#1565c0", "#2e7d32", "#ffd700", "#8e44ad", "#1565c0", "#2e7d32", "#c62828"]
    tints = []
    for i, (poly, tilt, _) in enumerate(facets[1:]):
        if i % 3 == 1:
            tints.append(f'<polygon points="{s.points(poly)}" fill="{fire[(i // 3) % len(fire)]}" fill-opacity="{0.5 + 0.2 * tilt:.2f}"/>')
    outline = gems.outline_polygon(cx, cy, stone_r, gems.round_outline)
    parts = [
        f'<g filter="url(#{glow})"><circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="#2a1800"/></g>',
        f'<g filter="url(#{lift})"><g filter="url(#{raised})">'
        f'<path d="M{cx - r:.1f},{cy:.1f} a{r:.1f},{r:.1f} 0 1,0 {2 * r:.1f},0 a{r:.1f},{r:.1f} 0 1,0 {-2 * r:.1f},0Z '
        f'M{cx - stone_r:.1f},{cy:.1f} a{stone_r:.1f},{stone_r:.1f} 0 1,1 {2 * stone_r:.1f},0 a{stone_r:.1f},{stone_r:.1f} 0 1,1 {-2 * stone_r:.1f},0Z" '
        f'fill="url(#{ring})" fill-rule="evenodd" stroke="#2a1800" stroke-width="3"/></g></g>',
        gems.gem_body(doc, facets, outline, white, cx, cy, stone_r, 5, contrast=0.5, sparkle=0.3),
        "".join(tints),
    ]
    for k in range(8):
        px, py = s.polar(cx, cy, (r + stone_r) / 2, k * 45 + 22.5)
        parts.append(f'<circle cx="{px:.1f}" cy="{py:.1f}" r="{(r - stone_r) * 0.22:.1f}" fill="#fff6d0" stroke="#6a4300" stroke-width="1"/>')
    return "\n".join(parts)


def rule(doc, cx, y, half):
    """Tapered gold line with a small lozenge in the middle."""
    gold = s.linear(doc, [(0, "#f2c94c", 0), (0.3, "#f2c94c", 0.9), (0.5, "#fff3c0", 1), (0.7, "#f2c94c", 0.9), (1, "#f2c94c", 0)], 0, 0, 1, 0)
    lift = s.shadow(doc, 0, 3, 3, 0.7)
    return (
        f'<g filter="url(#{lift})">'
        f'<path d="M{cx - half},{y} Q{cx},{y - 4} {cx + half},{y} Q{cx},{y + 4} {cx - half},{y}Z" fill="url(#{gold})"/>'
        f'<polygon points="{cx},{y - 11} {cx + 14},{y} {cx},{y + 11} {cx - 14},{y}" fill="#f2c94c" stroke="#2a1800" stroke-width="2"/>'
        f'<polygon points="{cx},{y - 5} {cx + 6},{y} {cx},{y + 5} {cx - 6},{y}" fill="#c62828"/>'
        f"</g>"
    )
