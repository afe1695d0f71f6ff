"""Faceted gems: facet geometry for brilliant and step cuts, facet shading, and the six round
gem tokens of the game."""

import math
import random

from . import svg as s

LIGHT_ANGLE = -135.0  # light from the upper left, screen coordinates


# Per colour: the ramp from the darkest facet to a glint, the token disc and the rim metal.
PALETTES = {
    "white": {
        "ramp": [(0, "#3a4350"), (0.35, "#8d98a6"), (0.6, "#d8dee6"), (0.8, "#f4f7fb"), (1, "#ffffff")],
        "disc": ("#f2f2f2", "#b8bcc2", "#7c8088"),
        "rim": ("#ffffff", "#c9ced6", "#6b717b"),
    },
    "blue": {
        "ramp": [(0, "#04112e"), (0.3, "#0b3a8a"), (0.55, "#1565c0"), (0.78, "#5aa2ef"), (1, "#e6f3ff")],
        "disc": ("#2f7ad6", "#1150a0", "#072a5c"),
        "rim": ("#d9e9ff", "#5f8fcf", "#1b3a6b"),
    },
    "green": {
        "ramp": [(0, "#03200b"), (0.3, "#0d5420"), (0.55, "#2e7d32"), (0.78, "#6cc46a"), (1, "#e8ffe6")],
        "disc": ("#3d9a42", "#1f6424", "#0b3410"),
        "rim": ("#e0f5dc", "#6fa872", "#1d4a22"),
    },
    "red": {
        "ramp": [(0, "#2a0306"), (0.3, "#7a0d14"), (0.55, "#c62828"), (0.78, "#f0645c"), (1, "#ffe8e4")],
        "disc": ("#d84040", "#9c1c1c", "#520a0c"),
        "rim": ("#ffe0dc", "#c8706c", "#5c1a1a"),
    },
    "black": {
        "ramp": [(0, "#050505"), (0.35, "#1c1c1f"), (0.6, "#424242"), (0.82, "#8a8d94"), (1, "#f4f6fa")],
        "disc": ("#5a5a5e", "#2e2e31", "#111112"),
        "rim": ("#e8e8ec", "#7c7e84", "#202022"),
    },
    "gold": {
        "ramp": [(0, "#3d2200"), (0.3, "#a15c00"), (0.55, "#f2b300"), (0.78, "#ffdf4a"), (1, "#fffbe0")],
        "disc": ("#ffe066", "#d9a200", "#7a4d00"),
        "rim": ("#fff6c8", "#d4a52a", "#6e4700"),
    },
}


# ---------------------------------------------------------------------------------------------
# Outlines: radius factor of the girdle in a direction (degrees, screen coordinates).


def round_outline(_deg):
    return 1.0


def oval_outline(a, b):
    def r(deg):
        t = math.radians(deg)
        return 1.0 / math.sqrt((math.cos(t) / a) ** 2 + (math.sin(t) / b) ** 2)

    return r


def polygon_outline(sides, first_vertex_deg, roundness=0.0):
    """Regular polygon with a vertex at first_vertex_deg; roundness blends towards a circle."""
    half = 180.0 / sides
    inner = math.cos(math.radians(half))

    def r(deg):
        rel = (deg - first_vertex_deg) % (2 * half) - half
        flat = inner / math.cos(math.radians(rel))
        return (1 - roundness) * flat + roundness * inner

    return r


# ---------------------------------------------------------------------------------------------
# Facets: (polygon, tilt, bias) where tilt 0 is the flat table and 1 the steepest facet, and bias
# brightens or darkens a facet on purpose.


def brilliant(cx, cy, radius, outline, n=8, start_deg=0.0, table=0.5, star=0.72):
    step = 360.0 / n

    def at(deg, f):
        return s.polar(cx, cy, radius * f * outline(deg), deg)

    H = [start_deg + k * step for k in range(n)]
    G = [a + step / 2 for a in H]
    T = [at(a, table) for a in G]
    S = [at(a, star) for a in H]
    Ho = [at(a, 1) for a in H]
    Go = [at(a, 1) for a in G]
    # The bias gives the pinwheel of light and dark a real brilliant shows from above.
    facets = [(T, 0.0, 0.0)]
    for k in range(n):
        swing = 0.1 if k % 2 == 0 else -0.1
        facets.append(([T[k - 1], T[k], S[k]], 0.4, -swing / 2))
        facets.append(([T[k], S[k], Go[k], S[(k + 1) % n]], 0.65, swing))
        facets.append(([S[k], Go[k - 1], Ho[k]], 0.9, 0.14))
        facets.append(([S[k], Ho[k], Go[k]], 0.9, -0.14))
    return facets


def step_cut(cx, cy, outline_pts, rings=(1.0, 0.84, 0.69, 0.54)):
    """Concentric steps of the outline polygon down to the table (emerald-style)."""

    def scaled(f):
        return [(cx + (x - cx) * f, cy + (y - cy) * f) for x, y in outline_pts]

    levels = [scaled(f) for f in rings]
    facets = [(levels[-1], 0.0, 0.0)]
    n = len(outline_pts)
    for depth, (outer, inner) in enumerate(zip(levels, levels[1:])):
        tilt = 1.0 - depth * 0.28
        for k in range(n):
            facets.append(([outer[k], outer[(k + 1) % n], inner[(k + 1) % n], inner[k]], tilt, 0.0))
    return facets


def octagon(cx, cy, w, h, corner):
    return [
        (cx - w + corner, cy - h), (cx + w - corner, cy - h), (cx + w, cy - h + corner), (cx + w, cy + h - corner),
        (cx + w - corner, cy + h), (cx - w + corner, cy + h), (cx - w, cy + h - corner), (cx - w, cy - h + corner),
    ]


def regular(cx, cy, r, sides, first_deg):
    return [s.polar(cx, cy, r, first_deg + k * 360.0 / sides) for k in range(sides)]


# ---------------------------------------------------------------------------------------------
# Shading


def draw_facets(doc, facets, ramp, cx, cy, seed, contrast=0.42, sparkle=0.22, edge="#ffffff", edge_opacity=0.35):
    """Each facet lit by its direction and tilt, with a little seeded scatter so neighbouring
    facets flash light and dark the way a cut stone does."""
    rng = random.Random(seed)
    out = []
    for poly, tilt, bias in facets:
        mx = sum(p[0] for p in poly) / len(poly)
        my = sum(p[1] for p in poly) / len(poly)
        facing = math.degrees(math.atan2(my - cy, mx - cx))
        lit = math.cos(math.radians(facing - LIGHT_ANGLE))
        scatter = rng.uniform(-sparkle, sparkle) * (0.4 + tilt)
        if tilt == 0:
            b = 0.62
        else:
            b = 0.5 + contrast * tilt * lit + scatter + bias
        hi = s.ramp(ramp, b + 0.16)
        lo = s.ramp(ramp, b - 0.14)
        # Gradient runs across the facet towards the light.
        gx = math.cos(math.radians(LIGHT_ANGLE))
        gy = math.sin(math.radians(LIGHT_ANGLE))
        gid = s.linear(doc, [(0, lo), (1, hi)], 0.5 - gx / 2, 0.5 - gy / 2, 0.5 + gx / 2, 0.5 + gy / 2)
        out.append(
            f'<polygon points="{s.points(poly)}" fill="url(#{gid})" stroke="{edge}" '
            f'stroke-opacity="{edge_opacity}" stroke-width="0.9" stroke-linejoin="round"/>'
        )
    return "\n".join(out)


def gem_body(doc, facets, outline_poly, ramp, cx, cy, size, seed, **shade):
    """A whole stone: facets, a dark girdle line, a soft table highlight and glints."""
    parts = [draw_facets(doc, facets, ramp, cx, cy, seed, **shade)]
    parts.append(
        f'<polygon points="{s.points(outline_poly)}" fill="none" stroke="{s.ramp(ramp, 0.05)}" '
        f'stroke-width="{size * 0.025:.2f}" stroke-linejoin="round" stroke-opacity="0.85"/>'
    )
    soft = s.blur(doc, size * 0.06)
    parts.append(
        f'<ellipse cx="{cx - size * 0.22:.1f}" cy="{cy - size * 0.25:.1f}" rx="{size * 0.28:.1f}" '
        f'ry="{size * 0.14:.1f}" transform="rotate(-35 {cx - size * 0.22:.1f} {cy - size * 0.25:.1f})" '
        f'fill="#ffffff" fill-opacity="0.32" filter="url(#{soft})"/>'
    )
    parts.append(s.star4(cx - size * 0.3, cy - size * 0.32, size * 0.2, opacity=0.95))
    parts.append(s.star4(cx + size * 0.34, cy + size * 0.12, size * 0.1, opacity=0.75))
    return "\n".join(parts)


def outline_polygon(cx, cy, radius, outline, n=64):
    return [s.polar(cx, cy, radius * outline(a), a) for a in (k * 360.0 / n for k in range(n))]


def stone(doc, colour, cx, cy, radius):
    """The cut used for each colour, so the tokens differ in shape as well as hue."""
    ramp = PALETTES[colour]["ramp"]
    if colour == "white":
        out = round_outline
        facets = brilliant(cx, cy, radius, out, n=8, start_deg=-90)
        poly = outline_polygon(cx, cy, radius, out)
        return gem_body(doc, facets, poly, ramp, cx, cy, radius, 11, contrast=0.5, sparkle=0.3)
    if colour == "blue":
        out = oval_outline(0.84, 1.0)
        facets = brilliant(cx, cy, radius, out, n=8, start_deg=-90, table=0.52)
        poly = outline_polygon(cx, cy, radius, out)
        return gem_body(doc, facets, poly, ramp, cx, cy, radius, 23)
    if colour == "green":
        poly = octagon(cx, cy, radius * 0.78, radius * 0.98, radius * 0.3)
        return gem_body(doc, step_cut(cx, cy, poly), poly, ramp, cx, cy, radius, 37, contrast=0.5, sparkle=0.12)
    if colour == "red":
        out = polygon_outline(4, -45)
        facets = brilliant(cx, cy, radius * 1.05, out, n=8, start_deg=-90, table=0.48, star=0.7)
        poly = regular(cx, cy, radius * 1.05, 4, -45)
        return gem_body(doc, facets, poly, ramp, cx, cy, radius, 41)
    if colour == "black":
        poly = regular(cx, cy, radius, 6, -90)
        return gem_body(
            doc, step_cut(cx, cy, poly, rings=(1.0, 0.8, 0.6)), poly, ramp, cx, cy, radius, 53, contrast=0.55, sparkle=0.1
        )
    if colour == "gold":
        out = polygon_outline(3, -90, roundness=0.18)
        cy2 = cy + radius * 0.1
        facets = brilliant(cx, cy2, radius * 1.12, out, n=6, start_deg=-90, table=0.5, star=0.72)
        poly = outline_polygon(cx, cy2, radius * 1.12, out, n=120)
        return gem_body(doc, facets, poly, ramp, cx, cy2, radius, 67, contrast=0.45, sparkle=0.25)
    raise ValueError(colour)


def token(colour, size=256):
    """Round token: metal rim with inlays, a disc in the gem's colour and the stone on it."""
    pal = PALETTES[colour]
    doc = s.Svg(size, size)
    c = size / 2
    r_out = size / 2 - 1.5
    r_in = r_out * 0.86
    rim_hi, rim_mid, rim_lo = pal["rim"]
    rim = s.linear(doc, [(0, rim_hi), (0.45, rim_mid), (1, rim_lo)], 0.15, 0.05, 0.85, 0.95)
    rim_inner = s.linear(doc, [(0, rim_lo), (0.55, rim_mid), (1, rim_hi)], 0.15, 0.05, 0.85, 0.95)
    disc_hi, disc_mid, disc_lo = pal["disc"]
    disc = s.radial(doc, [(0, disc_hi), (0.6, disc_mid), (1, disc_lo)], cx=0.42, cy=0.38, r=0.7)
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r_out}" fill="url(#{rim})"/>')
    # Small lozenges set into the rim, like the edge inlays of a gaming chip.
    for k in range(8):
        a = k * 45 + 22.5
        x, y = s.polar(c, c, (r_out + r_in) / 2, a)
        lw, lh = size * 0.045, size * 0.02
        doc.add(
            f'<polygon points="{x - lw:.1f},{y:.1f} {x:.1f},{y - lh:.1f} {x + lw:.1f},{y:.1f} {x:.1f},{y + lh:.1f}" '
            f'transform="rotate({a + 90} {x:.1f} {y:.1f})" fill="{s.lighten(rim_mid, 0.6)}" '
            f'stroke="{rim_lo}" stroke-width="0.8" stroke-opacity="0.7"/>'
        )
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r_in + size * 0.012:.1f}" fill="url(#{rim_inner})"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r_in:.1f}" fill="url(#{disc})"/>')
    doc.add(
        f'<circle cx="{c}" cy="{c}" r="{r_in * 0.9:.1f}" fill="none" stroke="{disc_hi}" '
        f'stroke-opacity="0.45" stroke-width="1.5" stroke-dasharray="2 5"/>'
    )
    # Outer edge line keeps the token crisp against any background.
    doc.add(f'<circle cx="{c}" cy="{c}" r="{r_out}" fill="none" stroke="{rim_lo}" stroke-width="2"/>')
    shadow = s.shadow(doc, size * 0.01, size * 0.025, size * 0.02, 0.55)
    doc.add(f'<g filter="url(#{shadow})">{stone(doc, colour, c, c, r_in * 0.8)}</g>')
    return doc
