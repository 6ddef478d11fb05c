#!/usr/bin/python3
"""OpenCV's time for the raster steps we compare with, single-threaded, on
the same pictures as our benchmarks. Prints one line "name milliseconds" per
step (the best of several runs; for the fills also the pixels filled).

  opencv_reference.py selection GRAIN.bmp   grow, brightness, wand
  opencv_reference.py fill ZONE.bmp X Y      flood fill, 3 channels and 1

Needs Debian's python3-opencv (run with /usr/bin/python3).
"""
import sys
import time

import cv2
import numpy as np

cv2.setNumThreads(1)
RUNS = 7


def best_ms(step, prepare=None):
    best = float("inf")
    result = None
    for _ in range(RUNS):
        argument = prepare() if prepare else None
        start = time.perf_counter()
        result = step(argument)
        best = min(best, (time.perf_counter() - start) * 1000.0)
    return best, result


def selection(grain_path):
    # The grow benchmark's mask: a disc of radius 1500 in the middle of 6000 x 4000.
    mask = np.zeros((4000, 6000), np.uint8)
    cv2.circle(mask, (3000, 2000), 1500, 255, -1)
    # Grow N = 10 is N + 1 passes of a 3 x 3 dilation: one 23 x 23 square.
    square = np.ones((23, 23), np.uint8)
    ms, _ = best_ms(lambda _: cv2.dilate(mask, square))
    print(f"grow {ms:.2f}")

    picture = cv2.imread(grain_path, cv2.IMREAD_COLOR)
    table = np.clip(np.arange(256) + 1, 0, 255).astype(np.uint8)
    ms, _ = best_ms(lambda _: cv2.LUT(picture, table))
    print(f"brightness {ms:.2f}")
    four = cv2.cvtColor(picture, cv2.COLOR_BGR2BGRA)
    ms, _ = best_ms(lambda _: cv2.LUT(four, table))
    print(f"brightness_4 {ms:.2f}")

    # The magic wand at T = 10 from (10, 10): the 4-connected pixels whose
    # channels lie within 10 of the start's, written to a mask.
    h, w = picture.shape[:2]
    flags = 4 | cv2.FLOODFILL_FIXED_RANGE | cv2.FLOODFILL_MASK_ONLY | (255 << 8)

    def wand(region):
        return cv2.floodFill(picture, region, (10, 10), 0, (10, 10, 10), (10, 10, 10), flags)[0]

    ms, filled = best_ms(wand, lambda: np.zeros((h + 2, w + 2), np.uint8))
    print(f"wand {ms:.2f} {filled}")


def fill(zone_path, x, y):
    colour = cv2.imread(zone_path, cv2.IMREAD_COLOR)
    grey = cv2.cvtColor(colour, cv2.COLOR_BGR2GRAY)
    for name, picture, value in (("fill_3", colour, (0, 0, 255)), ("fill_1", grey, 128)):
        ms, filled = best_ms(lambda copy: cv2.floodFill(copy, None, (x, y), value, flags=4)[0],
                             lambda: picture.copy())
        print(f"{name} {ms:.2f} {filled}")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "selection":
        selection(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "fill":
        fill(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    else:
        sys.exit(__doc__)
