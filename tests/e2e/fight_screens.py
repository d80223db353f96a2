"""What the screen shows of a boss fight, for the tests of the fights of
Selunai, Trillevo and Mondri: the boss's talk (Kelvra's portrait on the
left) passed as a person passes it, the fight going on, and a screenshot of
it that shows more than one colour."""

import os

import game_screens
import wine_e2e as e2e

# Kelvra's talking portrait (stage/assets.txt) at a point inside it.
KELVRA_PORTRAIT = (0xE6, 0x67, 0x7E)
LEFT_PORTRAIT = (150, 400)
# The HUD's time left (view units: left, bottom, width, height).
TIME_LEFT = (388, 440, 52, 16)


def talk_shown(screen, image):
    return screen.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT, 8)


def pass_talk(screen):
    """Waits for the boss's talk and holds Right Control (each wait of the
    talk passed in a frame) until play shows again."""
    screen.wait(lambda image: talk_shown(screen, image), "the boss's talk", 60)
    screen.press("Control_R", screen.play_shown, "the talk to end and the fight to begin")


def time_left(screen, image):
    """The HUD's time left: which of its pixels are white."""
    left, bottom, width, height = TIME_LEFT
    x0, y0 = screen.point(left, bottom + height)
    return [game_screens.close_to(image.pixel(x, y), game_screens.WHITE, 40)
            for y in range(y0, y0 + int(height * screen.scale))
            for x in range(x0, x0 + int(width * screen.scale))]


def most_common_share(screen, image, step=8):
    """The share of the view's sampled pixels that the commonest colour has."""
    pixels = [image.pixel(*screen.point(x, y)) for y in range(4, 476, step) for x in range(4, 636, step)]
    return max(pixels.count(p) for p in set(pixels)) / len(pixels)


def shoot_fight(test, name):
    """Once the HUD's time has counted down in the fight, writes a screenshot
    of it into the test's folder and checks that it is not one colour."""
    screen = test.screen
    start = time_left(screen, screen.wait(lambda image: screen.play_shown(image) and image, "the fight"))
    image = screen.wait(lambda image: time_left(screen, image) != start and image, "a second of the fight")
    e2e.write_png(image, os.path.join(test.folder, name + ".png"))
    test.assertLess(most_common_share(screen, image), 0.9, "a uniform screen in the fight")
    return image
