"""What the screen shows of a boss fight, for the tests of the fights of
Selunai, Trillevo and Mondri: the boss's talk (Kelvra's portrait on the
left) passed as a person passes it, the fight going on, and a screenshot of
it that shows more than one colour."""

import os

import wine_e2e as e2e

# Kelvra's talking portrait (stage/assets.txt) at a point inside it.
KELVRA_PORTRAIT = (0xE6, 0x67, 0x7E)
LEFT_PORTRAIT = (150, 400)


def talk_shown(screen, image):
    return screen.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT, 8)


def pass_talk(screen):
    """Waits for the boss's talk and holds Right Control (each wait of the
    talk passed in a frame) until play shows again."""
    screen.wait(lambda image: talk_shown(screen, image), "the boss's talk")
    screen.press("Control_R", screen.play_shown, "the talk to end and the fight to begin")


def most_common_share(screen, image, step=8):
    """The share of the view's sampled pixels that the commonest colour has."""
    pixels = [image.pixel(*screen.point(x, y)) for y in range(4, 476, step) for x in range(4, 636, step)]
    return max(pixels.count(p) for p in set(pixels)) / len(pixels)


def shoot_fight(test, name):
    """Writes a screenshot of the fight as it goes on (play shown, the talk
    over) into the test's folder and checks that it is not one colour. The
    test quits soon after: the longer Kelvra stands in the fight, the more
    likely a miss is running when the pause key goes down."""
    screen = test.screen
    image = screen.wait(lambda image: screen.play_shown(image) and image, "the fight")
    e2e.write_png(image, os.path.join(test.folder, name + ".png"))
    test.assertLess(most_common_share(screen, image), 0.9, "a uniform screen in the fight")
    return image
