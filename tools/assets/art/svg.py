"""Small SVG building blocks shared by the picture generators: documents, colours, gradients,
filters and the rasterising step (rsvg-convert, then pngquant to keep the files small)."""

import math
import os
import shutil
import subprocess
import tempfile


class Svg:
    """An SVG document assembled from text fragments; ids are numbered so fragments never clash."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._next_id = 0

    def new_id(self, prefix):
        self._next_id += 1
        return f"{prefix}{self._next_id}"

    def define(self, fragment):
        self.defs.append(fragment)

    def add(self, fragment):
        self.body.append(fragment)

    def text(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">\n<defs>\n'
            + "\n".join(self.defs)
            + "\n</defs>\n"
            + "\n".join(self.body)
            + "\n</svg>\n"
        )


# ---------------------------------------------------------------------------------------------
# Colours


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def hex_of(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return f"#{clamp(r):02x}{clamp(g):02x}{clamp(b):02x}"


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = rgb(a), rgb(b)
    return hex_of(*(ra[i] + (rb[i] - ra[i]) * t for i in range(3)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def ramp(stops, t):
    """Colour at t on a ramp given as [(position, colour), ...] sorted by position."""
    t = max(stops[0][0], min(stops[-1][0], t))
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, 0 if p1 == p0 else (t - p0) / (p1 - p0))
    return stops[-1][1]


# ---------------------------------------------------------------------------------------------
# Paint servers and filters. Each returns the id to reference with url(#id).


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>')
    return "".join(out)


def linear(svg, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    gid = svg.new_id("lg")
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    svg.define(
        f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>{_stops(stops)}</linearGradient>'
    )
    return gid


def radial(svg, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    gid = svg.new_id("rg")
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    focus = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    svg.define(
        f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{focus}{units}>{_stops(stops)}</radialGradient>'
    )
    return gid


def blur(svg, deviation):
    fid = svg.new_id("bl")
    svg.define(
        f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
        f'<feGaussianBlur stdDeviation="{deviation}"/></filter>'
    )
    return fid


def shadow(svg, dx, dy, deviation, opacity, colour="#000000"):
    """Drop shadow under the element itself."""
    fid = svg.new_id("sh")
    svg.define(
        f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{deviation}"/>'
        f'<feOffset dx="{dx}" dy="{dy}" result="o"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
        f'<feComposite in2="o" operator="in" result="s"/>'
        f'<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )
    return fid


def glow(svg, deviation, colour, opacity):
    """Coloured halo behind the element."""
    fid = svg.new_id("gl")
    svg.define(
        f'<filter id="{fid}" x="-60%" y="-60%" width="220%" height="220%">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{deviation}" result="b"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
        f'<feComposite in2="b" operator="in" result="g"/>'
        f'<feMerge><feMergeNode in="g"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )
    return fid


def bevel(svg, deviation=2.5, surface=3, strength=0.7, azimuth=225, elevation=50, exponent=18):
    """Raised-metal look: specular light from the upper left on the element's own shape."""
    fid = svg.new_id("bv")
    svg.define(
        f'<filter id="{fid}" x="-10%" y="-10%" width="120%" height="120%">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{deviation}" result="b"/>'
        f'<feSpecularLighting in="b" surfaceScale="{surface}" specularConstant="1" '
        f'specularExponent="{exponent}" lighting-color="#ffffff" result="s">'
        f'<feDistantLight azimuth="{azimuth}" elevation="{elevation}"/></feSpecularLighting>'
        f'<feComposite in="s" in2="SourceAlpha" operator="in" result="s2"/>'
        f'<feComposite in="SourceGraphic" in2="s2" operator="arithmetic" k1="0" k2="1" k3="{strength}" k4="0"/>'
        f"</filter>"
    )
    return fid


def carved(svg, depth=6, shade_colour="#4a3418", shade_opacity=0.6, strength=0.4):
    """Relief for a flat shape: shadow inside its lower-right edges and a highlight on the
    upper-left ones, as if cut from stone lit from the upper left."""
    fid = svg.new_id("cv")
    svg.define(
        f'<filter id="{fid}" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{depth}" result="b"/>'
        f'<feOffset in="b" dx="{-depth * 0.8}" dy="{-depth}" result="o"/>'
        f'<feComposite in="SourceAlpha" in2="o" operator="arithmetic" k2="1" k3="-1" result="edge"/>'
        f'<feFlood flood-color="{shade_colour}" flood-opacity="{shade_opacity}"/>'
        f'<feComposite in2="edge" operator="in" result="shade"/>'
        f'<feOffset in="b" dx="{depth * 0.8}" dy="{depth}" result="o2"/>'
        f'<feComposite in="SourceAlpha" in2="o2" operator="arithmetic" k2="1" k3="-1" result="edge2"/>'
        f'<feFlood flood-color="#ffffff" flood-opacity="{strength}"/>'
        f'<feComposite in2="edge2" operator="in" result="light"/>'
        f'<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="light"/></feMerge>'
        f"</filter>"
    )
    return fid


def texture(svg, base_freq, octaves, seed, colour, alpha_gain=1.0, alpha_bias=0.0, kind="fractalNoise"):
    """Noise painted in one colour whose opacity follows the noise: stone, velvet, clouds."""
    fid = svg.new_id("tx")
    r, g, b = (v / 255 for v in rgb(colour))
    svg.define(
        f'<filter id="{fid}" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">'
        f'<feTurbulence type="{kind}" baseFrequency="{base_freq}" numOctaves="{octaves}" seed="{seed}" stitchTiles="stitch"/>'
        f'<feColorMatrix type="matrix" values="0 0 0 0 {r:.4f}  0 0 0 0 {g:.4f}  0 0 0 0 {b:.4f}  '
        f'{alpha_gain} 0 0 0 {alpha_bias}"/></filter>'
    )
    return fid


# ---------------------------------------------------------------------------------------------
# Shapes


def points(pts):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)


def star4(x, y, r, colour="#ffffff", opacity=1.0, thin=0.18):
    """Four-pointed glint."""
    w = r * thin
    d = (
        f"M{x:.2f},{y - r:.2f} Q{x + w:.2f},{y - w:.2f} {x + r:.2f},{y:.2f} "
        f"Q{x + w:.2f},{y + w:.2f} {x:.2f},{y + r:.2f} Q{x - w:.2f},{y + w:.2f} {x - r:.2f},{y:.2f} "
        f"Q{x - w:.2f},{y - w:.2f} {x:.2f},{y - r:.2f}Z"
    )
    return f'<path d="{d}" fill="{colour}" fill-opacity="{opacity}"/>'


def polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


# ---------------------------------------------------------------------------------------------
# Rasterising


def require_tools():
    missing = [t for t in ("rsvg-convert",) if shutil.which(t) is None]
    if missing:
        raise SystemExit(f"generate_images: {', '.join(missing)} missing (see scripts/packages.txt)")


def render(svg, out_path, keep_svg_dir=None):
    """SVG to PNG at the document's size, then reduced to a palette when pngquant is present."""
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "art.svg")
        raw = os.path.join(tmp, "art.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg.text())
        if keep_svg_dir:
            os.makedirs(keep_svg_dir, exist_ok=True)
            shutil.copy(src, os.path.join(keep_svg_dir, os.path.basename(out_path)[:-4] + ".svg"))
        subprocess.run(["rsvg-convert", "-w", str(svg.width), "-h", str(svg.height), "-o", raw, src], check=True)
        if shutil.which("pngquant"):
            subprocess.run(
                ["pngquant", "--force", "--speed", "1", "--strip", "256", "--output", out_path, raw],
                check=True,
            )
        else:
            shutil.copy(raw, out_path)
