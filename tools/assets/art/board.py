"""The game board background: dark teal velvet with a faint gold damask, a compass-star emblem
at its heart and filigree in the corners. The client shows it dimmed under the whole game."""

import math

from . import scenery as sc
from . import svg as s

W, H = 1600, 1000
GOLD = "#d9a93a"


def board():
    doc = s.Svg(W, H)
    base = s.radial(doc, [(0, "#1f3f48"), (0.55, "#10242c"), (1, "#05090d")], cx=0.5, cy=0.48, r=0.75)
    doc.add(f'<rect width="{W}" height="{H}" fill="url(#{base})"/>')
    velvet = s.texture(doc, "0.006 0.012", 4, 9, "#000000", alpha_gain=1.4, alpha_bias=-0.45)
    doc.add(f'<rect width="{W}" height="{H}" filter="url(#{velvet})"/>')
    doc.add(damask(doc))
    doc.add(emblem(W / 2, H / 2, 300))
    doc.add(sc.stars(W, H, 140, 71, max_r=1.6, colour="#f6e2a8"))
    vignette = s.radial(doc, [(0.55, "#000000", 0), (1, "#000000", 0.7)], r=0.72)
    doc.add(f'<rect width="{W}" height="{H}" fill="url(#{vignette})"/>')
    doc.add(border(doc))
    return doc


def damask(doc):
    """Repeating lozenge ornament, barely there."""
    pid = doc.new_id("damask")
    t = 140
    c = t / 2
    petals = "".join(
        f'<ellipse cx="{c}" cy="{c - 22}" rx="9" ry="22" transform="rotate({a} {c} {c})"/>' for a in (0, 90, 180, 270)
    )
    curls = "".join(
        f'<path d="M{c},{c - 46} C{c + 28},{c - 50} {c + 44},{c - 30} {c + 30},{c - 16} C{c + 22},{c - 8} {c + 12},{c - 16} {c + 20},{c - 22}" '
        f'transform="rotate({a} {c} {c})" fill="none" stroke-width="2.2"/>'
        for a in (0, 90, 180, 270)
    )
    doc.define(
        f'<pattern id="{pid}" width="{t}" height="{t}" patternUnits="userSpaceOnUse">'
        f'<g fill="{GOLD}" fill-opacity="0.5" stroke="{GOLD}">{petals}{curls}'
        f'<polygon points="{c},{c - 66} {c + 66},{c} {c},{c + 66} {c - 66},{c}" fill="none" stroke-width="1.2"/>'
        f'<circle cx="{c}" cy="{c}" r="5"/>'
        f'<circle cx="0" cy="0" r="4"/><circle cx="{t}" cy="0" r="4"/><circle cx="0" cy="{t}" r="4"/><circle cx="{t}" cy="{t}" r="4"/></g>'
        f"</pattern>"
    )
    return f'<rect width="{W}" height="{H}" fill="url(#{pid})" opacity="0.07"/>'


def emblem(cx, cy, r):
    """Eight-pointed compass star in rings, drawn as fine gold lines."""
    parts = [f'<g fill="none" stroke="{GOLD}" stroke-opacity="0.16">']
    for rr, width in ((r, 3), (r * 0.93, 1.2), (r * 0.62, 2), (r * 0.3, 1.5)):
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{rr:.1f}" stroke-width="{width}"/>')
    for k in range(16):
        long = k % 2 == 0
        tip = s.polar(cx, cy, r * (0.93 if long else 0.62), k * 22.5 - 90)
        left = s.polar(cx, cy, r * 0.14, k * 22.5 - 90 - 22.5)
        right = s.polar(cx, cy, r * 0.14, k * 22.5 - 90 + 22.5)
        parts.append(
            f'<polygon points="{tip[0]:.1f},{tip[1]:.1f} {left[0]:.1f},{left[1]:.1f} {cx},{cy} {right[0]:.1f},{right[1]:.1f}" '
            f'stroke-width="{1.6 if long else 1}"/>'
        )
    for k in range(72):
        a = math.radians(k * 5)
        inner = r * (0.95 if k % 2 else 0.97)
        parts.append(
            f'<line x1="{cx + inner * math.cos(a):.1f}" y1="{cy + inner * math.sin(a):.1f}" '
            f'x2="{cx + r * 0.995 * math.cos(a):.1f}" y2="{cy + r * 0.995 * math.sin(a):.1f}" stroke-width="1"/>'
        )
    parts.append("</g>")
    return "\n".join(parts)


def flourish(x, y, sx_, sy_):
    """Corner filigree: two scrolls and a fan of lines, mirrored into each corner."""
    return (
        f'<g transform="translate({x},{y}) scale({sx_},{sy_})" fill="none" stroke="{GOLD}" stroke-linecap="round">'
        '<path d="M0,0 L180,0 M0,0 L0,180" stroke-width="3" stroke-opacity="0.55"/>'
        '<path d="M14,14 C70,14 110,30 120,60 C128,86 100,100 86,84 C74,70 92,58 102,66" stroke-width="2.4" stroke-opacity="0.5"/>'
        '<path d="M14,14 C14,70 30,110 60,120 C86,128 100,100 84,86 C70,74 58,92 66,102" stroke-width="2.4" stroke-opacity="0.5"/>'
        '<path d="M14,14 L70,70" stroke-width="2" stroke-opacity="0.45"/>'
        '<polygon points="70,56 84,70 70,84 56,70" fill="#d9a93a" fill-opacity="0.55" stroke="none"/>'
        '<circle cx="14" cy="14" r="6" fill="#d9a93a" fill-opacity="0.6" stroke="none"/>'
        '<path d="M30,14 C90,10 150,22 200,10 M14,30 C10,90 22,150 10,200" stroke-width="1.4" stroke-opacity="0.35"/>'
        "</g>"
    )


def border(doc):
    inset = 22
    parts = [
        f'<rect x="{inset}" y="{inset}" width="{W - 2 * inset}" height="{H - 2 * inset}" fill="none" stroke="{GOLD}" stroke-opacity="0.35" stroke-width="2"/>',
        f'<rect x="{inset + 8}" y="{inset + 8}" width="{W - 2 * inset - 16}" height="{H - 2 * inset - 16}" fill="none" stroke="{GOLD}" stroke-opacity="0.2" stroke-width="1"/>',
    ]
    for x, y, fx, fy in ((inset, inset, 1, 1), (W - inset, inset, -1, 1), (inset, H - inset, 1, -1), (W - inset, H - inset, -1, -1)):
        parts.append(flourish(x, y, fx, fy))
    for x in (W / 2,):
        for y, fy in ((inset, 1), (H - inset, -1)):
            parts.append(
                f'<polygon points="{x},{y - 9 * fy} {x + 12},{y} {x},{y + 9 * fy} {x - 12},{y}" fill="{GOLD}" fill-opacity="0.6"/>'
            )
    return "\n".join(parts)
