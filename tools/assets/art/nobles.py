"""Noble portraits: ten carved cameo profiles in gold frames, each told apart by its headdress,
its dress and the colour of its ground. The client writes the points at the top left and the
requirements at the bottom left, so the cameo sits a little to the right."""

import math

from . import svg as s

SIZE = 500
CX, CY = 262, 250  # centre of the oval
RX, RY = 166, 202
# The figure is drawn in a 500-unit frame and fitted into the oval by this transform.
FIT = "translate(30,44) scale(0.9)"

IVORY = ("#f8eedb", "#e2cfa8", "#a88a5c")
GOLD = ("#fff3c0", "#e7b53c", "#7a5200")

# The carved head faces left; these are drawn in that frame and mirrored for right-facing nobles.
HEAD = (
    "M270,95 C225,93 190,118 183,160 C181,172 178,180 176,186 C170,200 160,214 156,224 "
    "C154,229 158,233 166,233 C170,236 170,240 168,244 C166,248 170,251 172,253 "
    "C168,256 168,261 172,264 C176,268 176,272 174,276 C172,286 178,298 192,302 "
    "C208,306 222,306 232,312 C236,330 236,350 232,368 C200,380 160,392 130,420 L110,480 L430,480 "
    "C415,430 385,402 342,386 C332,362 328,336 330,315 C355,300 368,270 368,225 C368,150 325,97 270,95Z"
)
EYE = "M190,183 Q198,177 208,182 Q199,187 190,183Z"
BROW = "M186,170 Q198,162 214,168"
EAR = "M296,208 C310,200 322,214 318,232 C316,246 306,254 298,250 C304,240 304,222 296,208Z"
MOUTH = "M170,254 Q178,256 184,254"
NOSTRIL = "M168,228 Q174,226 176,230"

SHORT_HAIR = (
    "M184,150 C188,104 248,76 300,88 C360,100 388,170 372,240 C364,280 348,304 332,318 "
    "C322,292 318,262 310,240 C306,214 290,190 262,164 C240,146 208,146 184,150Z"
)
LONG_HAIR = (
    "M182,152 C186,100 248,72 302,84 C366,96 396,170 388,250 C384,300 400,350 420,400 "
    "C390,410 350,400 330,380 C326,350 320,320 316,290 C310,250 300,214 270,176 "
    "C246,150 210,146 182,152Z"
)


def noble(index):
    spec = NOBLES[index]
    doc = s.Svg(SIZE, SIZE)
    ground(doc, spec["ground"])
    clip = doc.new_id("oval")
    doc.define(f'<clipPath id="{clip}"><ellipse cx="{CX}" cy="{CY}" rx="{RX}" ry="{RY}"/></clipPath>')
    field = s.radial(doc, [(0, s.lighten(spec["ground"], 0.25)), (0.7, spec["ground"]), (1, s.darken(spec["ground"], 0.45))], cx=0.45, cy=0.4, r=0.65)
    doc.add(f'<ellipse cx="{CX}" cy="{CY}" rx="{RX}" ry="{RY}" fill="url(#{field})"/>')
    carve = s.carved(doc)
    relief = s.shadow(doc, 5, 7, 5, 0.5)
    flip = f' transform="translate({2 * CX},0) scale(-1,1)"' if spec["facing"] == "right" else ""
    ivory = s.linear(doc, [(0, IVORY[0]), (0.6, IVORY[1]), (1, IVORY[2])], 0.1, 0, 0.9, 1)
    ivory_dark = s.linear(doc, [(0, IVORY[1]), (1, s.darken(IVORY[2], 0.15))], 0.1, 0, 0.9, 1)
    gold = s.linear(doc, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])], 0, 0, 0.3, 1)
    paints = {"ivory": f"url(#{ivory})", "shade": f"url(#{ivory_dark})", "gold": f"url(#{gold})", "accent": spec["accent"]}
    # Every piece is carved on its own so hair, face and headdress stand apart in the relief.
    layers = [part(paints) for part in spec["behind"]]
    layers.append(f'<path d="{HEAD}" fill="{paints["ivory"]}"/>' + features())
    layers += [part(paints) for part in spec["front"]]
    carved = "".join(f'<g filter="url(#{carve})">{layer}</g>' for layer in layers)
    doc.add(
        f'<g clip-path="url(#{clip})"><g filter="url(#{relief})"><g{flip}><g transform="{FIT}">'
        + carved
        + "</g></g></g></g>"
    )
    frame(doc, spec["ground"])
    return doc


def features():
    dark = s.darken(IVORY[2], 0.2)
    return (
        f'<path d="{EYE}" fill="{dark}"/><path d="M188,181 Q199,173 212,180" stroke="{dark}" stroke-width="2" fill="none"/>'
        f'<path d="{BROW}" stroke="{IVORY[2]}" stroke-width="3" fill="none" stroke-linecap="round"/>'
        f'<path d="{MOUTH}" stroke="{dark}" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
        f'<path d="{NOSTRIL}" stroke="{IVORY[2]}" stroke-width="2" fill="none"/>'
        f'<path d="M296,262 C286,290 256,306 230,310" stroke="{IVORY[2]}" stroke-width="5" fill="none" stroke-opacity="0.35" stroke-linecap="round"/>'
        f'<path d="M206,214 C214,236 226,246 240,250" stroke="{IVORY[2]}" stroke-width="6" fill="none" stroke-opacity="0.2" stroke-linecap="round"/>'
    )


def ground(doc, colour):
    """The square behind the cameo: the noble's colour, a quiet lattice and a dark edge."""
    base = s.radial(doc, [(0, s.darken(colour, 0.35)), (1, s.darken(colour, 0.8))], cx=0.55, cy=0.45, r=0.75)
    doc.add(f'<rect width="{SIZE}" height="{SIZE}" fill="url(#{base})"/>')
    pid = doc.new_id("lattice")
    step = 40
    doc.define(
        f'<pattern id="{pid}" width="{step}" height="{step}" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
        f'<path d="M0,0 L{step},0 M0,0 L0,{step}" stroke="{s.lighten(colour, 0.4)}" stroke-opacity="0.12" stroke-width="1.5"/>'
        f'<circle cx="{step / 2}" cy="{step / 2}" r="2.2" fill="{s.lighten(colour, 0.5)}" fill-opacity="0.18"/></pattern>'
    )
    doc.add(f'<rect width="{SIZE}" height="{SIZE}" fill="url(#{pid})"/>')


def frame(doc, colour):
    """Gold oval frame with a bead ring; stars at the four ends."""
    gold = s.linear(doc, [(0, "#fff3c0"), (0.3, "#e7b53c"), (0.6, "#9a6a10"), (0.8, "#f2cd6a"), (1, "#6a4500")], 0, 0, 1, 1)
    raised = s.bevel(doc, deviation=2.5, surface=4, strength=0.8, exponent=20)
    shadow = s.shadow(doc, 3, 5, 5, 0.6)
    beads = []
    for k in range(56):
        x, y = CX + (RX + 15) * math.cos(math.radians(k * 360 / 56)), CY + (RY + 15) * math.sin(math.radians(k * 360 / 56))
        beads.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4.2"/>')
    ends = []
    for x, y in ((CX, CY - RY - 16), (CX, CY + RY + 16), (CX - RX - 16, CY), (CX + RX + 16, CY)):
        ends.append(f'<polygon points="{x},{y - 15} {x + 11},{y} {x},{y + 15} {x - 11},{y}"/>')
    doc.add(
        f'<g filter="url(#{shadow})"><g filter="url(#{raised})" fill="url(#{gold})">'
        f'<path d="M{CX - RX - 26},{CY} a{RX + 26},{RY + 26} 0 1,0 {2 * RX + 52},0 a{RX + 26},{RY + 26} 0 1,0 {-2 * RX - 52},0Z '
        f'M{CX - RX},{CY} a{RX},{RY} 0 1,1 {2 * RX},0 a{RX},{RY} 0 1,1 {-2 * RX},0Z" fill-rule="evenodd"/>'
        + "".join(beads)
        + "".join(ends)
        + "</g></g>"
    )
    doc.add(f'<ellipse cx="{CX}" cy="{CY}" rx="{RX + 26}" ry="{RY + 26}" fill="none" stroke="#3a2600" stroke-width="2"/>')
    doc.add(f'<ellipse cx="{CX}" cy="{CY}" rx="{RX}" ry="{RY}" fill="none" stroke="{s.darken(colour, 0.6)}" stroke-width="3"/>')


# ---------------------------------------------------------------------------------------------
# Hair, headdress and dress. Each takes the paints and returns SVG in the left-facing frame.


def short_hair(p):
    curls = "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{p["shade"]}"/>'
        for x, y, r in ((196, 138, 16), (222, 112, 20), (258, 96, 22), (300, 96, 22), (338, 118, 22), (362, 156, 20), (370, 196, 18), (362, 236, 18), (350, 276, 18), (336, 306, 16))
    )
    return f'<path d="{SHORT_HAIR}" fill="{p["shade"]}"/>' + curls


def ear(p):
    return f'<path d="{EAR}" fill="{p["ivory"]}" stroke="{IVORY[2]}" stroke-width="2"/>'


def long_hair(p):
    waves = "".join(
        f'<path d="M{x},{y} q-14,40 6,80 q20,40 4,80" stroke="{IVORY[2]}" stroke-width="3" fill="none" stroke-opacity="0.6"/>'
        for x, y in ((318, 120), (342, 140), (366, 170))
    )
    return f'<path d="{LONG_HAIR}" fill="{p["shade"]}"/>' + waves


def bun(p):
    return (
        f'<path d="{SHORT_HAIR}" fill="{p["shade"]}"/>'
        f'<circle cx="360" cy="150" r="42" fill="{p["shade"]}"/>'
        f'<path d="M330,130 q30,-20 58,10 M328,160 q34,-14 66,8" stroke="{IVORY[2]}" stroke-width="3" fill="none"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#ffffff"/>' for x, y in ((334, 188), (350, 194), (366, 194), (382, 186), (394, 172)))
    )


def crown(p):
    return (
        f'<path d="M190,146 L186,92 L214,120 L232,72 L258,112 L284,66 L306,108 L332,74 L342,124 L352,138 Z" '
        f'fill="{p["gold"]}" stroke="{GOLD[2]}" stroke-width="2.5" stroke-linejoin="round"/>'
        f'<path d="M190,146 L352,136 L350,118 L188,128Z" fill="{p["gold"]}" stroke="{GOLD[2]}" stroke-width="2"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="6.5" fill="{c}" stroke="{GOLD[2]}" stroke-width="1.5"/>' for x, y, c in ((222, 132, "#d0283a"), (262, 130, "#1565c0"), (302, 127, "#2e9d48"), (336, 125, "#d0283a")))
        + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{GOLD[0]}" stroke="{GOLD[2]}"/>' for x, y in ((186, 90), (232, 70), (284, 64), (332, 72)))
    )


def beard(p):
    return (
        f'<path d="M312,250 C306,292 280,322 240,330 C214,336 190,330 180,318 C170,306 172,292 178,282 '
        f'C190,292 204,296 220,294 C250,290 272,270 286,240 Z" fill="{p["shade"]}"/>'
        f'<path d="M160,250 C170,242 188,244 196,252 C188,256 176,258 166,256Z" fill="{p["shade"]}"/>'
        + "".join(f'<path d="M{x},{y} q6,10 0,20" stroke="{IVORY[2]}" stroke-width="2.5" fill="none"/>' for x, y in ((212, 300), (236, 296), (260, 284), (284, 266)))
    )


def tiara(p):
    return (
        f'<path d="M196,138 C240,126 300,122 344,130 L342,120 C300,112 240,114 194,128Z" fill="{p["gold"]}" stroke="{GOLD[2]}" stroke-width="1.5"/>'
        f'<path d="M214,132 L226,96 L240,128 L254,80 L270,124 L284,98 L296,124Z" fill="{p["gold"]}" stroke="{GOLD[2]}" stroke-width="1.5"/>'
        f'<circle cx="254" cy="106" r="8" fill="{p["accent"]}" stroke="{GOLD[2]}" stroke-width="1.5"/>'
    )


def necklace(p):
    return "".join(f'<circle cx="{x}" cy="{y}" r="5.5" fill="#ffffff" stroke="{IVORY[2]}"/>' for x, y in ((236, 372), (250, 380), (266, 386), (282, 388), (298, 388), (314, 384), (328, 378))) + (
        f'<path d="M282,390 L290,408 L282,426 L274,408Z" fill="{p["accent"]}" stroke="{GOLD[2]}" stroke-width="2"/>'
    )


def gown(p):
    return (
        f'<path d="M130,420 C180,400 220,396 260,404 C310,412 360,400 420,420 L440,480 L110,480Z" fill="{p["shade"]}"/>'
        f'<path d="M140,428 C190,410 230,408 262,414 C306,420 356,410 412,428" stroke="{p["gold"]}" stroke-width="6" fill="none"/>'
    )


def ruff(p):
    return "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="24" ry="15" fill="{p["ivory"]}" stroke="{IVORY[2]}" stroke-width="2"/>'
        for x, y in ((222, 376), (256, 388), (292, 392), (328, 386), (360, 376))
    )


def mantle(p):
    spots = "".join(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="7" fill="#3a2a1a" fill-opacity="0.75"/>' for x, y in ((160, 440), (208, 430), (256, 440), (304, 432), (352, 440), (396, 430), (184, 466), (280, 466), (376, 464)))
    return (
        f'<path d="M120,430 C170,404 220,400 270,412 C320,402 380,404 430,430 L440,480 L110,480Z" fill="{p["ivory"]}" stroke="{IVORY[2]}" stroke-width="2"/>'
        + spots
        + f'<path d="M126,436 C200,420 330,420 426,436" stroke="{p["accent"]}" stroke-width="10" fill="none"/>'
    )


def feathered_cap(p):
    return (
        f'<path d="M360,92 C410,60 440,96 430,150 C424,120 410,100 380,100Z" fill="{p["accent"]}"/>'
        f'<path d="M366,96 C420,70 452,120 436,176" stroke="{p["accent"]}" stroke-width="10" fill="none" stroke-linecap="round"/>'
        f'<path d="M176,140 C180,96 230,64 300,66 C360,68 388,100 380,132 C320,120 240,128 176,140Z" fill="{p["shade"]}" stroke="{IVORY[2]}" stroke-width="2"/>'
        f'<path d="M180,140 C240,126 320,122 384,132 L384,142 C320,134 240,138 180,150Z" fill="{p["gold"]}"/>'
        f'<circle cx="360" cy="124" r="9" fill="{p["gold"]}" stroke="{GOLD[2]}" stroke-width="1.5"/>'
    )


def shoulder_hair(p):
    return (
        f'<path d="M300,140 C350,150 376,200 372,260 C370,300 380,330 398,360 C370,366 344,352 332,330 '
        f'C326,300 322,270 312,244 C304,220 296,190 300,140Z" fill="{p["shade"]}"/>'
        + "".join(f'<path d="M{x},{y} q-10,30 4,60 q12,30 0,60" stroke="{IVORY[2]}" stroke-width="2.5" fill="none"/>' for x, y in ((330, 180), (352, 200)))
    )


def doublet(p):
    return (
        f'<path d="M130,420 C180,396 230,392 270,400 C320,394 380,400 430,420 L440,480 L110,480Z" fill="{p["shade"]}"/>'
        f'<path d="M226,372 C240,392 270,402 300,398 L304,420 C272,424 238,412 220,390Z" fill="{p["ivory"]}" stroke="{IVORY[2]}" stroke-width="2"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{p["gold"]}"/>' for x, y in ((270, 440), (272, 462)))
    )


def veil(p):
    return (
        f'<path d="M200,120 C230,70 320,60 370,110 C410,150 420,260 430,340 C436,400 440,450 446,480 L320,480 '
        f'C330,420 340,360 336,320 C330,280 320,250 304,220 C290,190 250,150 200,120Z" fill="{p["ivory"]}" fill-opacity="0.95" stroke="{IVORY[2]}" stroke-width="2"/>'
        + "".join(f'<path d="M{x},{y} C{x + 20},{y + 80} {x + 10},{y + 180} {x + 30},{y + 280}" stroke="{IVORY[2]}" stroke-width="2.5" fill="none" stroke-opacity="0.7"/>' for x, y in ((350, 130), (376, 150), (398, 190)))
    )


def circlet(p):
    return (
        f'<path d="M192,140 C240,128 300,124 346,132" stroke="{p["gold"]}" stroke-width="8" fill="none" stroke-linecap="round"/>'
        f'<circle cx="214" cy="136" r="8" fill="{p["accent"]}" stroke="{GOLD[2]}" stroke-width="2"/>'
    )


def helmet(p):
    return (
        f'<path d="M268,40 C330,20 400,40 420,90 C400,70 360,62 330,70 C316,56 296,46 268,40Z" fill="{p["accent"]}"/>'
        f'<path d="M270,46 C330,30 392,56 414,110 C396,96 360,82 330,86Z" fill="{p["accent"]}" fill-opacity="0.8"/>'
        f'<path d="M178,170 C176,110 222,66 282,64 C344,62 384,110 384,170 C384,220 370,260 352,290 L316,290 '
        f'C318,250 306,220 286,206 C270,196 260,184 250,170Z" fill="{p["gold"]}" stroke="{GOLD[2]}" stroke-width="2.5"/>'
        f'<path d="M176,168 L252,168 L252,178 L176,180Z" fill="{p["gold"]}" stroke="{GOLD[2]}" stroke-width="2"/>'
        f'<path d="M260,66 C270,100 276,140 272,168" stroke="{GOLD[2]}" stroke-width="3" fill="none"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{GOLD[0]}" stroke="{GOLD[2]}"/>' for x, y in ((300, 120), (330, 140), (350, 180), (352, 230)))
    )


def armour(p):
    return (
        f'<path d="M128,424 C170,396 220,390 262,398 C310,388 380,396 432,424 L442,480 L108,480Z" fill="{p["gold"]}" stroke="{GOLD[2]}" stroke-width="2.5"/>'
        f'<path d="M150,440 C220,420 330,420 420,440" stroke="{GOLD[2]}" stroke-width="3" fill="none"/>'
        f'<path d="M226,368 C236,384 268,396 300,394 L302,404 C270,408 236,398 220,380Z" fill="{p["shade"]}"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{GOLD[0]}" stroke="{GOLD[2]}"/>' for x, y in ((170, 450), (230, 438), (290, 436), (350, 440), (400, 452)))
    )


def mitre(p):
    return (
        f'<path d="M186,146 C180,100 200,40 268,0 C336,40 364,100 356,140 C300,128 240,132 186,146Z" fill="{p["accent"]}" stroke="{GOLD[2]}" stroke-width="2.5"/>'
        f'<path d="M268,4 L272,136" stroke="{p["gold"]}" stroke-width="8"/>'
        f'<path d="M188,144 C240,130 300,126 356,138" stroke="{p["gold"]}" stroke-width="9" fill="none"/>'
        f'<path d="M252,64 L292,62 M270,44 L272,92" stroke="{p["gold"]}" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="M332,140 C344,200 352,260 346,300 L330,304 C334,260 330,200 320,140Z" fill="{p["accent"]}" stroke="{GOLD[2]}" stroke-width="1.5"/>'
    )


def vestment(p):
    return (
        f'<path d="M126,422 C180,396 230,392 270,400 C320,392 380,398 432,422 L442,480 L108,480Z" fill="{p["accent"]}"/>'
        f'<path d="M222,372 C240,398 300,404 340,384 L350,404 C300,426 240,420 214,392Z" fill="{p["ivory"]}" stroke="{IVORY[2]}" stroke-width="2"/>'
        f'<path d="M262,412 L262,480 M246,438 L278,438" stroke="{p["gold"]}" stroke-width="9"/>'
    )


def turban(p):
    return (
        f'<path d="M178,150 C170,96 214,52 280,50 C352,48 400,98 390,160 C388,188 372,204 350,210 '
        f'C330,170 300,150 260,148 C232,146 204,148 178,150Z" fill="{p["accent"]}" stroke="{s.darken(p["accent"], 0.5)}" stroke-width="2.5"/>'
        + "".join(
            f'<path d="M{x0},{y0} C{x0 + 60},{y0 - 40} {x0 + 150},{y0 - 30} {x0 + 200},{y0 + 30}" stroke="{s.darken(p["accent"], 0.45)}" stroke-width="3" fill="none"/>'
            for x0, y0 in ((184, 136), (188, 110), (200, 86))
        )
        + f'<path d="M226,96 C212,50 230,20 262,4 C252,34 250,64 240,96Z" fill="{p["ivory"]}" stroke="{IVORY[2]}" stroke-width="2"/>'
        f'<path d="M226,108 L238,92 L250,108 L238,124Z" fill="{p["gold"]}" stroke="{GOLD[2]}" stroke-width="2"/>'
        f'<circle cx="238" cy="108" r="6" fill="#d0283a"/>'
    )


def robe(p):
    return (
        f'<path d="M126,422 C180,398 230,392 270,400 C320,392 380,398 432,422 L442,480 L108,480Z" fill="{p["shade"]}"/>'
        f'<path d="M232,372 L262,480 M300,392 L280,480" stroke="{p["gold"]}" stroke-width="7"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{p["accent"]}" stroke="{GOLD[2]}" stroke-width="1.5"/>' for x, y in ((266, 428), (272, 456)))
    )


def flowers(p):
    return "".join(
        f'<g transform="translate({x},{y})">'
        + "".join(f'<circle cx="{7 * math.cos(math.radians(a)):.1f}" cy="{7 * math.sin(math.radians(a)):.1f}" r="6" fill="{p["ivory"]}" stroke="{IVORY[2]}"/>' for a in range(0, 360, 72))
        + f'<circle r="4.5" fill="{p["accent"]}"/></g>'
        for x, y in ((200, 136), (236, 122), (274, 116), (312, 118), (346, 128))
    )


def hood(p):
    return (
        f'<path d="M168,176 C160,90 220,40 290,42 C370,46 420,110 420,200 C420,280 440,380 460,480 L300,480 '
        f'C320,420 330,370 330,330 C330,290 320,260 304,238 C296,200 270,160 230,150 C206,146 186,156 168,176Z" fill="{p["accent"]}" stroke="{s.darken(p["accent"], 0.5)}" stroke-width="2"/>'
        f'<path d="M172,170 C190,150 220,142 246,150" stroke="{p["gold"]}" stroke-width="5" fill="none"/>'
        + "".join(f'<path d="M{x},{y} C{x + 10},{y + 90} {x + 20},{y + 180} {x + 40},{y + 260}" stroke="{IVORY[2]}" stroke-width="2.5" fill="none" stroke-opacity="0.7"/>' for x, y in ((360, 120), (390, 160)))
    )


def long_beard(p):
    return (
        f'<path d="M306,246 C300,300 290,360 250,420 C236,440 220,450 206,452 C200,420 186,380 176,330 '
        f'C172,306 172,290 178,282 C190,292 204,296 220,294 C250,290 272,270 286,240Z" fill="{p["ivory"]}" stroke="{IVORY[2]}" stroke-width="2"/>'
        f'<path d="M158,250 C170,240 190,242 198,252 C188,262 168,262 158,250Z" fill="{p["ivory"]}" stroke="{IVORY[2]}" stroke-width="1.5"/>'
        + "".join(f'<path d="M{x},{y} C{x + 4},{y + 40} {x - 6},{y + 80} {x - 10},{y + 110}" stroke="{IVORY[2]}" stroke-width="2.5" fill="none"/>' for x, y in ((220, 310), (248, 300), (272, 286)))
    )


def tall_wig(p):
    curls = "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{p["ivory"]}" stroke="{IVORY[2]}" stroke-width="2"/>'
        for x, y, r in (
            (210, 120, 22), (240, 86, 26), (280, 60, 28), (318, 80, 28), (350, 116, 26), (372, 160, 24), (374, 204, 22), (366, 246, 22),
            (250, 30, 26), (292, 16, 26), (330, 40, 24), (270, 120, 26), (314, 130, 26), (346, 196, 20),
        )
    )
    return (
        f'<path d="M186,150 C180,60 240,-10 300,-8 C360,-4 400,80 390,170 C386,230 370,270 350,300 L320,300 C316,250 300,210 270,180 C240,160 210,150 186,150Z" fill="{p["shade"]}"/>'
        + curls
        + f'<path d="M300,20 C330,0 360,10 360,30 C340,26 320,28 300,20Z M300,20 C270,0 240,12 244,32 C262,26 282,28 300,20Z" fill="{p["accent"]}" stroke="{s.darken(p["accent"], 0.5)}" stroke-width="2"/>'
    )


def choker(p):
    return (
        "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffffff" stroke="{IVORY[2]}"/>' for x, y in ((236, 340), (252, 346), (268, 350), (284, 350), (300, 346), (316, 340)))
        + f'<circle cx="262" cy="364" r="9" fill="{p["accent"]}" stroke="{GOLD[2]}" stroke-width="2"/>'
    )


def lace_gown(p):
    return (
        f'<path d="M128,424 C180,400 230,396 262,404 C310,396 380,400 432,424 L442,480 L108,480Z" fill="{p["accent"]}"/>'
        + "".join(f'<path d="M{x},{y} q10,14 20,0" stroke="{p["ivory"]}" stroke-width="4" fill="none"/>' for x, y in ((150, 426), (170, 418), (190, 412), (210, 408), (230, 406), (250, 406), (270, 406), (290, 404), (310, 404), (330, 406), (350, 408), (370, 412), (390, 418), (410, 426)))
    )


NOBLES = [
    {"ground": "#8a1020", "accent": "#d0283a", "facing": "left", "behind": [short_hair], "front": [ear, beard, crown, mantle]},
    {"ground": "#1a3f8f", "accent": "#1565c0", "facing": "right", "behind": [bun], "front": [ear, tiara, necklace, gown]},
    {"ground": "#1e6b3a", "accent": "#c9a227", "facing": "left", "behind": [shoulder_hair], "front": [feathered_cap, doublet]},
    {"ground": "#5a2a82", "accent": "#2e9d48", "facing": "right", "behind": [veil], "front": [circlet, necklace, gown]},
    {"ground": "#4a5662", "accent": "#c62828", "facing": "left", "behind": [], "front": [helmet, armour]},
    {"ground": "#0f6e6e", "accent": "#b0182e", "facing": "right", "behind": [short_hair], "front": [ear, mitre, vestment]},
    {"ground": "#9a5a14", "accent": "#2f6fb8", "facing": "left", "behind": [], "front": [turban, beard, robe]},
    {"ground": "#a0426a", "accent": "#e05a8a", "facing": "right", "behind": [long_hair], "front": [flowers, necklace, gown]},
    {"ground": "#1c2440", "accent": "#7a5aa8", "facing": "left", "behind": [], "front": [hood, long_beard, robe]},
    {"ground": "#6a7a20", "accent": "#4a8ad0", "facing": "right", "behind": [tall_wig], "front": [ear, choker, lace_gown]},
]
