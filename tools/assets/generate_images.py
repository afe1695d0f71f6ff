#!/usr/bin/env python3
"""Draws the client's pictures as SVG and renders them to PNG: card backgrounds, noble portraits,
gem tokens, the board background and the logo.

Usage: tools/assets/generate_images.py [--out DIR] [--only cards|nobles|gems|board|logo] [--svg DIR]
Needs rsvg-convert (librsvg2-bin); pngquant, when present, turns the PNGs into palette images.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import board, cards, gems, logo, nobles, svg  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GEM_COLOURS = ("white", "blue", "green", "red", "black", "gold")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "glimmora_client", "assets", "images"))
    parser.add_argument("--only", choices=("cards", "nobles", "gems", "board", "logo"))
    parser.add_argument("--svg", help="also keep the SVG sources in this folder")
    args = parser.parse_args()
    svg.require_tools()

    def want(group):
        return args.only in (None, group)

    def put(doc, *path):
        target = os.path.join(args.out, *path)
        svg.render(doc, target, keep_svg_dir=args.svg)
        print(f"generate_images: {os.path.relpath(target, args.out)}")

    if want("gems"):
        for colour in GEM_COLOURS:
            put(gems.token(colour), "gems", f"{colour}.png")
    if want("cards"):
        for tier in (1, 2, 3):
            for variant in (1, 2, 3):
                put(cards.card(tier, variant), "cards", f"level{tier}_{variant}.png")
    if want("nobles"):
        for index in range(10):
            put(nobles.noble(index), "nobles", f"n_{index}.png")
    if want("board"):
        put(board.board(), "ui", "board_bg.png")
    if want("logo"):
        put(logo.logo(), "ui", "logo.png")


if __name__ == "__main__":
    main()
