"""Landscape pieces shared by the card and board pictures: skies, stars, ridges, glows, crystals."""

import random

from . import svg as s


def sky(doc, w, h, stops):
    gid = s.linear(doc, stops)
    return f'<rect width="{w}" height="{h}" fill="url(#{gid})"/>'


def stars(w, h, count, seed, max_r=1.3, colour="#ffffff", top=0.0, bottom=1.0):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        x = rng.uniform(0, w)
        y = rng.uniform(top * h, bottom * h)
        r = rng.uniform(0.3, max_r)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.2f}" fill="{colour}" fill-opacity="{rng.uniform(0.35, 1):.2f}"/>')
    return "\n".join(out)


def ridge(w, base_y, amplitude, seed, steps=24, bottom=None, roughness=0.55):
    """Closed path of a mountain ridge across the width, filled down to `bottom`."""
    rng = random.Random(seed)
    bottom = bottom if bottom is not None else base_y + 1000
    pts = []
    y = 0.0
    for i in range(steps + 1):
        y = y * roughness + rng.uniform(-1, 1) * (1 - roughness)
        x = w * i / steps
        pts.append((x, base_y + y * amplitude * 2.2))
    d = f"M-2,{bottom} L-2,{pts[0][1]:.1f} " + " ".join(f"L{x:.1f},{y:.1f}" for x, y in pts) + f" L{w + 2},{bottom}Z"
    return d


def ragged_loop(cx, cy, rx, ry, seed, count=36, roughness=0.12):
    """Closed, uneven outline around a centre: a cave mouth or a hole in rock."""
    rng = random.Random(seed)
    wobble = [rng.uniform(-1, 1) for _ in range(count)]
    # Smooth the noise over neighbours so the edge undulates instead of jittering.
    smooth = [(wobble[i - 1] + 2 * wobble[i] + wobble[(i + 1) % count]) / 4 for i in range(count)]
    pts = []
    for i in range(count):
        f = 1 + roughness * smooth[i] * 2
        x, y = s.polar(cx, cy, 1, i * 360 / count)
        pts.append((cx + (x - cx) * rx * f, cy + (y - cy) * ry * f))
    mids = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(pts, pts[1:] + pts[:1])]
    d = f"M{mids[-1][0]:.1f},{mids[-1][1]:.1f} "
    d += " ".join(f"Q{p[0]:.1f},{p[1]:.1f} {m[0]:.1f},{m[1]:.1f}" for p, m in zip(pts, mids))
    return d + "Z"


def glow(doc, cx, cy, r, colour, opacity=0.8):
    gid = s.radial(doc, [(0, colour, opacity), (0.35, colour, opacity * 0.45), (1, colour, 0)])
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="url(#{gid})"/>'


def crystal(doc, x, y, height, width, angle, ramp, seed):
    """One hexagonal crystal prism standing on (x, y), tilted by angle degrees."""
    rng = random.Random(seed)
    tip = height * 0.22
    body_top = -height + tip
    left = [(-width / 2, 0), (-width / 2, body_top), (0, -height), (0, 0)]
    mid = [(0, 0), (0, -height), (width * 0.22, body_top + tip * 0.25), (width * 0.22, 0)]
    right = [(width * 0.22, 0), (width * 0.22, body_top + tip * 0.25), (0, -height), (width / 2, body_top), (width / 2, 0)]
    faces = [(left, 0.78), (mid, 0.55), (right, 0.3)]
    out = [f'<g transform="translate({x:.1f},{y:.1f}) rotate({angle:.1f})">']
    for pts, light in faces:
        b = light + rng.uniform(-0.08, 0.08)
        gid = s.linear(doc, [(0, s.ramp(ramp, b + 0.15)), (1, s.ramp(ramp, b - 0.2))], 0, 0, 0, 1)
        out.append(
            f'<polygon points="{s.points(pts)}" fill="url(#{gid})" stroke="{s.ramp(ramp, 0.95)}" '
            f'stroke-opacity="0.45" stroke-width="0.8" stroke-linejoin="round"/>'
        )
    out.append("</g>")
    return "\n".join(out)


def crystal_cluster(doc, x, y, scale, ramp, seed, count=7):
    rng = random.Random(seed)
    spec = []
    for i in range(count):
        angle = rng.uniform(-38, 38)
        spread = angle / 38
        h = scale * rng.uniform(0.45, 1.0) * (1 - abs(spread) * 0.35)
        spec.append((abs(spread), x + spread * scale * 0.32, y + rng.uniform(-2, 4), h, h * rng.uniform(0.22, 0.3), angle))
    # Tallest, most upright crystals in front.
    spec.sort(key=lambda c: -c[0])
    return "\n".join(crystal(doc, cx, cy, h, wd, a, ramp, seed * 31 + i) for i, (_, cx, cy, h, wd, a) in enumerate(spec))


def sparkles(doc, w, h, count, seed, colour="#ffffff", max_r=6, region=(0, 0, 1, 1)):
    rng = random.Random(seed)
    x0, y0, x1, y1 = region
    out = []
    for _ in range(count):
        x = rng.uniform(x0, x1) * w
        y = rng.uniform(y0, y1) * h
        r = rng.uniform(max_r * 0.4, max_r)
        out.append(s.star4(x, y, r, colour, rng.uniform(0.5, 0.95)))
    return "\n".join(out)


def arch_path(x, y_base, width, height):
    """Round-topped doorway or window opening."""
    r = width / 2
    return (
        f"M{x - r:.1f},{y_base:.1f} L{x - r:.1f},{y_base - height + r:.1f} "
        f"A{r:.1f},{r:.1f} 0 0 1 {x + r:.1f},{y_base - height + r:.1f} L{x + r:.1f},{y_base:.1f}Z"
    )


def onion_dome(cx, base_y, width, height):
    r = width / 2
    return (
        f"M{cx - r:.1f},{base_y:.1f} C{cx - r * 1.25:.1f},{base_y - height * 0.45:.1f} "
        f"{cx - r * 0.35:.1f},{base_y - height * 0.7:.1f} {cx:.1f},{base_y - height:.1f} "
        f"C{cx + r * 0.35:.1f},{base_y - height * 0.7:.1f} {cx + r * 1.25:.1f},{base_y - height * 0.45:.1f} "
        f"{cx + r:.1f},{base_y:.1f}Z"
    )


def wave_lines(w, y0, y1, count, seed, colour, opacity):
    rng = random.Random(seed)
    out = []
    for i in range(count):
        y = y0 + (y1 - y0) * (i / count) ** 1.4
        x = rng.uniform(-20, w)
        ln = rng.uniform(12, 40) * (0.5 + (y - y0) / (y1 - y0 + 1))
        out.append(
            f'<path d="M{x:.1f},{y:.1f} q{ln / 2:.1f},-2 {ln:.1f},0" stroke="{colour}" stroke-opacity="{opacity * rng.uniform(0.4, 1):.2f}" '
            f'stroke-width="{0.8 + (y - y0) / (y1 - y0 + 1) * 1.2:.2f}" fill="none" stroke-linecap="round"/>'
        )
    return "\n".join(out)


def rays(cx, cy, count, length, spread_deg, start_deg, colour, opacity, seed):
    rng = random.Random(seed)
    out = []
    for i in range(count):
        a = start_deg + spread_deg * (i + rng.uniform(-0.3, 0.3)) / max(1, count - 1)
        half = rng.uniform(1.5, 3.5)
        p1 = s.polar(cx, cy, length, a - half)
        p2 = s.polar(cx, cy, length, a + half)
        out.append(
            f'<polygon points="{cx:.1f},{cy:.1f} {p1[0]:.1f},{p1[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}" '
            f'fill="{colour}" fill-opacity="{opacity * rng.uniform(0.5, 1):.2f}"/>'
        )
    return "\n".join(out)
