#!/usr/bin/env python3
"""Draws the picture-help pages: one SVG page per help picture, 732 x 732 pixels, the
drawing area of the help form, which lays each page under its own buttons.

The top 50 pixels stay white: the form's BACK and page buttons and its "PAGE n OF m"
label stand there. Below, a coloured title banner and the rules of the game in two
columns. The text is wrapped here with the advance widths of Arial (which the program's
fonts match metrically), and the script stops with an error when a page would overflow,
so every page stays readable at the form's size.

Run from anywhere: python3 tools/make_help_pages.py
"""

import math
import os
import sys

import svgkit

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "assets", "pictures", "help")

SIZE = 732
BAND = 50            # left free for the form's buttons and page label
BANNER_H = 58
MARGIN = 18
GUTTER = 22
BOTTOM = SIZE - 14
FONT = "Arial"

# Advance widths of Arial / Liberation Sans per 1000 units of the em.
_REGULAR = dict(zip(
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    "abcdefghijklmnopqrstuvwxyz{|}~",
    [278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278]
    + [556] * 10
    + [278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778, 722, 278,
       500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667,
       611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222,
       222, 500, 222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,
       500, 334, 260, 334, 584]))
_BOLD = dict(zip(
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    "abcdefghijklmnopqrstuvwxyz{|}~",
    [278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278]
    + [556] * 10
    + [333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667, 611, 778, 722, 278,
       556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667,
       611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278,
       278, 556, 278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556,
       500, 389, 280, 389, 584]))
_OTHER = {"\u2022": 350, "\u2013": 556, "\u2014": 1000, "\u2192": 1000, "\u00b7": 278,
          "\u2019": 222, "\u201c": 333, "\u201d": 333, "\u00d7": 584}


def text_width(text, size, bold=False):
    table = _BOLD if bold else _REGULAR
    units = sum(table.get(c, _OTHER.get(c, 600)) for c in text)
    return units * size / 1000.0 * 1.03  # a little slack for hinting


def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


# -- the rules of each page ---------------------------------------------------------------
#
# A page is a title, a subtitle, a colour and a list of sections; a section is a heading
# and its items. An item is a bullet (plain text) or, starting with "=", a table row
# "=left|right". Words between ** are bold.

PAGES = {
    "01_1": dict(
        title="'01 GAMES", subtitle="301 \u00b7 501 \u00b7 701 \u00b7 901   \u2014   1 to 8 players",
        colour="#b3141b",
        sections=[
            ("THE GAME", [
                "Everyone starts at the **GAME TYPE** score: 301, 501, 701 or 901.",
                "Players take turns of three darts. The points of every dart come off "
                "your score.",
                "The first player to bring his score to exactly **0** wins.",
                "**BUST**: a dart that takes you below 0 ends the turn, and your score "
                "goes back to what it was when the turn began.",
            ]),
            ("GETTING IN", [
                "**OPEN IN**: every dart counts from the start.",
                "**DOUBLE IN**: your score starts to fall only with a double (the "
                "inner bull counts as a double).",
                "**MASTER IN**: a double, a treble or either bull gets you in.",
            ]),
            ("GOING OUT", [
                "**OPEN OUT**: any dart that reaches exactly 0.",
                "**DOUBLE OUT**: the last dart must be a double or the inner bull; "
                "leaving 1 busts. Double bull stays on.",
                "**MASTER OUT**: the last dart must be a double, a treble or a bull; "
                "leaving 1 busts.",
            ]),
            ("OPTIONS", [
                "**DOUBLE BULL ON**: outer bull 25, inner bull 50. Off: every bull "
                "scores 50.",
                "**GOTCHA!** (2 or more players): make your score equal to another "
                "player's and he goes back to the start score. A bust under Gotcha "
                "leaves you the points you went over (10 left, treble 20: 50).",
                "**TEAM PLAY** (4, 6 or 8 players): teams of two, as the set-up form "
                "pairs them.",
                "**FROZEN**: with 180 or less left, you are frozen while your partner "
                "alone has more left than another team together. Going out frozen "
                "busts with 6 or 8 players; with 4 it loses the game for your team "
                "(FROZEN RULE VIOLATED!). **FROZEN ALERT** warns the frozen thrower.",
                "**GAME COUNTER** (2 players, or 4 in team play): a match of legs and "
                "sets \u2014 best of 1, 3, 5, 7 or 9 legs a set and 1, 3 or 5 sets, "
                "with alternate starts or loser starts. The menu bar's reset button "
                "puts the count back to 0.",
            ]),
            ("BOARD BUTTONS", [
                "**SKIP**: give up the rest of your turn.",
                "**LEFT** (back): take back the last dart; press again to go further "
                "back.",
            ]),
            ("GOOD TO KNOW", [
                "A turn of 100 or more is a ton, and the board celebrates it.",
            ]),
        ]),

    "cricket_1": dict(
        title="CRICKET", subtitle="page 1: the game   \u2014   1 to 8 players",
        colour="#0f6f8c",
        sections=[
            ("THE TARGETS", [
                "**15, 16, 17, 18, 19, 20** and the **BULL**. Every other number "
                "scores nothing.",
            ]),
            ("MARKS", [
                "A single is 1 mark, a double 2 marks, a treble 3 marks.",
                "Three marks **close** a target for you.",
                "With **DOUBLE BULL ON** the inner bull is 2 marks and the outer bull "
                "1. Off: every bull is 1 mark.",
            ]),
            ("POINTS", [
                "Marks beyond the third score the target's value for you, as long as "
                "some other player has not closed it. The marks that close a target "
                "never score.",
                "A bull mark beyond the third scores 25 with DOUBLE BULL ON, "
                "50 without.",
                "A target that **every** player has closed is dead: nobody scores "
                "on it any more.",
            ]),
            ("WINNING", [
                "Close all seven targets with a score at least as high as every other "
                "player's. With **CUT-THROAT**: at least as low.",
                "Level scores go to the lower player number. Alone, you win as soon "
                "as all seven are closed.",
            ]),
            ("GAME TYPES", [
                "**REGULAR**: the targets are 15 to 20 and the bull.",
                "**WILD CARD**: every turn the six number targets get new numbers "
                "drawn from 1 to 20. A target that is hit keeps its number for the "
                "rest of the game.",
                "**SHUFFLE**: new numbers every turn; a target keeps its number only "
                "once every player has closed it.",
                "In Wild Card and Shuffle the bull is always a target.",
            ]),
            ("BOARD BUTTONS", [
                "**SKIP**: give up the rest of your turn.",
                "**LEFT** (back): take back the last dart, as far back as the first "
                "dart of the game.",
            ]),
        ]),

    "cricket_2": dict(
        title="CRICKET", subtitle="page 2: the options",
        colour="#0f6f8c",
        sections=[
            ("CUT-THROAT", [
                "Offered from 3 players on. Your scoring marks give their points to "
                "every other player who has not closed that target.",
                "The **lowest** score wins.",
            ]),
            ("ELIMINATION", [
                "Only with cut-throat. As soon as a player has closed all seven "
                "targets, every player with a higher score than his is eliminated.",
                "An eliminated player keeps throwing: his marks still close targets, "
                "but he gives no more points. Once he has closed everything his turns "
                "are skipped.",
            ]),
            ("MASTER CRICKET", [
                "Not together with cut-throat.",
                "On a target you had already closed, you score only after you have "
                "closed all seven. The extra marks of the dart that closes a target "
                "still score.",
            ]),
            ("TEAM PLAY", [
                "Four players: **P1 and P3** against **P2 and P4**.",
                "A target counts as closed for everybody only when all four have "
                "closed it. Your extra marks score nothing once both opponents have "
                "closed the target.",
                "In cut-throat your points go to the opponents, never to your partner.",
                "To win, close all seven with your team's total at least level with "
                "the other team's (cut-throat: at most level).",
            ]),
            ("TARGET MAP", [
                "Wild Card and Shuffle, up to 7 players: a map of the board shows "
                "where this turn's targets are.",
            ]),
            ("DOUBLE BULL ON", [
                "Outer bull 1 mark, inner bull 2 marks; an extra bull mark scores 25. "
                "Off: every bull 1 mark, worth 50 once closed.",
            ]),
        ]),

    "hunt_1": dict(
        title="HUNTING", subtitle="hunters on a round field   \u2014   2 to 8 players",
        colour="#b85c00",
        sections=[
            ("THE FIELD", [
                "Every hunter stands on a position of a round field: **FIELD SIZE** "
                "200 to 500 points. Everyone starts at 0, or spread over the field "
                "with **STAGGERED START**.",
                "Each dart moves you forward by its points.",
            ]),
            ("KILLS", [
                "End a dart exactly on another player's position and he is shot "
                "back to 0. Nobody can be shot at 0, and one dart makes at most one "
                "kill.",
                "Make the **NUMBER OF KILLS** (2 to 5). Your last kill sends you back "
                "to 0 yourself: your kills are complete.",
            ]),
            ("PAST THE END", [
                "Kills not complete: you roll over to the start of the field "
                "(200 field: 190 + treble 20 = 50).",
                "Kills complete: you bounce back from the end (190 + 60 = 150) and "
                "the rest of your turn is lost.",
            ]),
            ("WINNING", [
                "The first hunter with complete kills to end a dart **exactly** on "
                "the field size wins.",
                "A complete hunter still shoots players back to 0, but his kills "
                "count no more.",
            ]),
            ("DEER", [
                "Players named DEER1 to DEER9 play by the same rules and throw by "
                "themselves. A deer that shoots a complete hunter saves the herd: "
                "the hunter must travel from 0 to the end again.",
            ]),
            ("OPTIONS", [
                "**MATH HELP**: the scoreboard shows the distances to the other "
                "players (up to 4 kills).",
                "**DOUBLE BULL ON**: outer bull 25, inner bull 50. Off: every bull 50.",
            ]),
            ("GOOD TO KNOW", [
                "Three darts in one turn with a player in reach (1 to 20 ahead) and "
                "no kill: the lame gun.",
                "**SKIP**: give up the rest of your turn; a player at 0 steps onto the "
                "first free position. **LEFT** (back): take back the last dart.",
            ]),
        ]),

    "football_1": dict(
        title="FOOTBALL", subtitle="page 1: the plays   \u2014   2, 4, 6 or 8 players",
        colour="#4d6b12",
        sections=[
            ("THE TEAMS", [
                "Odd players (P1, P3, P5, P7) are team 1, even players team 2; "
                "turns alternate between the teams, whose names are chosen on the "
                "set-up form (HOME and AWAY at first).",
                "The field is the **FIELD LENGTH**: 200, 250, 300 or 350 points. A "
                "team that receives the ball starts at its own 20.",
            ]),
            ("DOWNS", [
                "A down is one offensive turn and one defensive turn. The offence "
                "has four downs and no first downs: after the 4th down the ball goes "
                "over unless the offence has scored.",
            ]),
            ("OFFENCE", [
                "Every point of a dart moves the ball towards the goal line.",
                "The third bull of a turn goes all the way: touchdown.",
                "A turn of less than 10 points on downs 1 to 3 is a **FUMBLE**: "
                "one dart at ANY number shown recovers it; anything else gives the "
                "ball away.",
            ]),
            ("DEFENCE", [
                "Only a bull pushes the ball back: the **DEFENSIVE BULL**, 25 to 40 "
                "points. With **BLITZ TRIPLE** the treble of the blitz number shown "
                "pushes it back too (30 to 45 points).",
                "The third bull of a turn is an **INTERCEPTION**: the ball changes "
                "sides and that player throws again, on offence.",
            ]),
            ("SCORING", [
                "=TOUCHDOWN|6 points: the ball reaches the goal line",
                "=CONVERSION|one dart at a drawn number",
                "=FIELD GOAL|3 points (see page 2)",
                "=SAFETY|2 points for the defence",
                "Conversion: the single of the number is 1 point. **2 POINT "
                "CONVERSION** by **BULL**: a bull is 2 points and the double or "
                "treble 1; by **TRIPLE / DOUBLE**: the double or treble is 2 points.",
                "Safety: the defence pushes the ball behind the offence's own goal "
                "line; the defence then gets the ball and the same player throws "
                "again.",
                "After a score the other side receives at its own 20 (after a "
                "safety, the side that scored).",
            ]),
        ]),

    "football_2": dict(
        title="FOOTBALL", subtitle="page 2: fourth down and the end of the game",
        colour="#4d6b12",
        sections=[
            ("FOURTH DOWN", [
                "On 4th down the offence chooses, with the board's keys or the mouse:",
                "=PUNT|every dart counts double, then the ball goes over; past the "
                "goal line it is a touchback to the 20",
                "=FIELD GOAL|gather half the distance to the goal line in points "
                "within the turn: 3 points; missed, the other side takes over where "
                "the ball lies",
                "=GO FOR IT!|an ordinary offensive turn",
                "**LEFT** (back) as the first dart of any offensive turn opens the "
                "same choice on any down.",
                "**SKIP** ends the turn; a running punt or field goal is decided.",
            ]),
            ("PLAYED BY TIME", [
                "**TIME PER QUARTER**: four quarters of 10, 15, 20 or 25 minutes; "
                "every dart takes 15 seconds off the clock.",
                "Team 2 receives after the halftime show.",
                "Level after the 4th quarter: a coin toss (SKIP heads, LEFT tails) "
                "decides who receives, and the overtime is sudden death: the first "
                "score wins.",
            ]),
            ("PLAYED BY POSSESSIONS", [
                "**NUMBER OF POSSESSIONS**: 2 to 8 for each team; team 1 has the "
                "ball first.",
                "The game ends when the possessions are used up. A team that can no "
                "longer be caught wins early.",
                "LAST CHANCE!: a team that gives the ball away on the last "
                "possession may leave team 1 one more turn.",
                "Level at the end: overtime possessions, team 1 first, and team 2 "
                "answers.",
            ]),
            ("THE END", [
                "The team with more points wins. The game-over box names the most "
                "valuable player and every player's offence, defence and bulls; "
                "played by time it shows the score by quarter.",
            ]),
        ]),

    "underover_1": dict(
        title="UNDER / OVER", subtitle="a game of lives   \u2014   2 to 8 players",
        colour="#8a7400",
        sections=[
            ("THE GAME", [
                "Every player has a target of his own. Throw three darts; their "
                "points make your total.",
                "**UNDERS**: your total must be **below** your target. Every player "
                "starts with the target 181.",
                "**OVERS**: your total must be **above** your target. Every player "
                "starts with the target 0.",
                "Whatever you throw becomes your next target, whether the turn "
                "passed or failed.",
            ]),
            ("LIVES", [
                "A failed turn costs one life. A total equal to your target is a tie, "
                "and a tie fails.",
                "**NUMBER OF LIVES**: 1 to 5 each. LAST LIFE! shows when you are down "
                "to one.",
                "A player with no lives left is out and is given his place: of 8 "
                "players the first out is 8th.",
            ]),
            ("WINNING", [
                "The last player with a life left wins.",
            ]),
            ("ONE UNDER, ONE OVER", [
                "A total exactly 1 below the target (Unders) or 1 above it (Overs) "
                "passes and is celebrated.",
            ]),
            ("OPTIONS", [
                "**DOUBLE BULL ON**: outer bull 25, inner bull 50. Off: every bull "
                "scores 50.",
            ]),
            ("BOARD BUTTONS", [
                "**LEFT** (back): take back the last dart.",
                "**SKIP** does nothing: every turn has three darts. The other board "
                "buttons count as a dart of 0.",
            ]),
        ]),

    "bermuda_1": dict(
        title="BERMUDA", subtitle="one target a round   \u2014   1 to 8 players",
        colour="#0d7a55",
        sections=[
            ("THE GAME", [
                "Every round has one target. Only darts that hit it score, with their "
                "full points.",
                "A turn without a single scoring dart **crashes**: your score is "
                "halved, rounded up (37 becomes 19).",
                "After the last round the highest score wins; a tie goes to the lower "
                "player number.",
            ]),
            ("THE ROUNDS", [
                "=1  2  3|12, 13, 14",
                "=4|any double",
                "=5  6  7|15, 16, 17",
                "=8|any treble",
                "=9  10  11|18, 19, 20",
                "=12|the bull",
                "=13|the inner bull (with DOUBLE BULL ON only)",
            ]),
            ("WHAT COUNTS", [
                "A number round: the single, double and treble of that number.",
                "Any double: every double and the inner bull, not the outer bull.",
                "Any treble: every treble. The bull: the outer or the inner bull.",
            ]),
            ("OPTIONS", [
                "**STANDARD**: the numbers 12 to 20 in order.",
                "**RANDOM NUMBERS**: nine different numbers in a random order, shown "
                "as ? until their round comes.",
                "**DOUBLE BULL ON**: outer bull 25, inner bull 50, and the 13th round. "
                "Off: every bull scores 50 and the game has 12 rounds.",
            ]),
            ("BOARD BUTTONS", [
                "**SKIP**: end your turn now (a crash when nothing has scored yet).",
                "**LEFT** (back): take back the last dart.",
            ]),
        ]),

    "practice_1": dict(
        title="PRACTICE", subtitle="drills   \u2014   1 to 8 players",
        colour="#7a2a8c",
        sections=[
            ("SINGLES   \u2014   7 rounds", [
                "Every dart has its own target: a single from 1 to 20 or the bull, "
                "each once, in a random order.",
                "The exact single scores **+3**. A dart worth more points than the "
                "target costs **1**. Scores may go below 0.",
            ]),
            ("1 DART OUT   \u2014   15 rounds", [
                "Every dart has its own target: singles 1\u201320, doubles 11\u201320, "
                "trebles 7\u201320 and the bull, each once.",
                "Only the exact segment counts: a single scores 2, a double 4, a "
                "treble 6, the bull 2. With DOUBLE BULL ON only the outer bull hits "
                "the bull target.",
            ]),
            ("BULLS-EYE   \u2014   no end", [
                "Every dart at the bull; each bull, outer or inner, counts one.",
                "The bulls per round and per dart are shown for every block of ten "
                "rounds, and each finished block stays on the board. Leave the drill "
                "with the menu bar.",
            ]),
            ("RANDOM OUT   \u2014   9 rounds", [
                "Each round gives you a number to throw down to exactly 0 within your "
                "turn; no double is needed.",
                "=rounds 1\u20133|60 or less, 1 point",
                "=rounds 4\u20136|61 to 120, 2 points",
                "=rounds 7\u20139|122 or more, 3 points",
                "A bust: below 0, more than 120 left after a dart, or more than 60 "
                "left from the second dart on. A number not finished in its round is "
                "lost.",
            ]),
            ("WINNING", [
                "After the last round the highest score wins.",
            ]),
            ("BOARD BUTTONS", [
                "**SKIP**: give up the rest of your turn; in Singles and 1 Dart Out "
                "the targets of those darts are lost.",
                "The other buttons do not use up a dart.",
            ]),
        ]),

    "clock_1": dict(
        title="AROUND THE CLOCK", subtitle="1 to 20 and the bull   \u2014   1 to 8 players",
        colour="#00808a",
        sections=[
            ("THE GAME", [
                "Hit the numbers in order: **1**, then **2**, and so on up to **20**; "
                "after the 20 comes the **BULL**.",
                "Your target is lit on the board and shown in your panel.",
                "Players take turns of three darts. A dart at any other number, or a "
                "miss, does nothing.",
            ]),
            ("WHAT COUNTS", [
                "The single, double and treble of your target all count, and each "
                "moves you on just **one** target: a treble 1 leaves you on 2.",
                "On the bull target the outer and the inner bull both count.",
            ]),
            ("WINNING", [
                "The first player to hit all **21** targets wins at once: the rest of "
                "his turn and the players after him in that round do not throw.",
            ]),
            ("GAME TYPES", [
                "**REGULAR**, **COUNT DOWN** and **RANDOM** all play by these rules.",
            ]),
            ("BOARD BUTTONS", [
                "**SKIP**: give up the rest of your turn.",
                "The other buttons use up a dart that hits nothing.",
            ]),
        ]),
}


# -- layout -------------------------------------------------------------------------------

def words_of(text):
    """Splits text at blanks into words; a word is a list of (text, bold) runs, since **
    may switch bold inside a word ("**BUST**:")."""
    words, word, run, bold = [], [], "", False
    i = 0
    while i < len(text):
        if text.startswith("**", i):
            if run:
                word.append((run, bold))
                run = ""
            bold = not bold
            i += 2
            continue
        c = text[i]
        if c.isspace():
            if run:
                word.append((run, bold))
                run = ""
            if word:
                words.append(word)
                word = []
        else:
            run += c
        i += 1
    if run:
        word.append((run, bold))
    if word:
        words.append(word)
    return words


def word_width(word, size):
    return sum(text_width(t, size, b) for t, b in word)


def wrap(text, width, size):
    """Wraps into lines of words that fit `width`."""
    lines, line, used = [], [], 0.0
    space = text_width(" ", size)
    for word in words_of(text):
        w = word_width(word, size)
        need = w if not line else used + space + w
        if line and need > width:
            lines.append(line)
            line, used = [word], w
        else:
            line.append(word)
            used = need
    if line:
        lines.append(line)
    return lines


def line_svg(x, y, line, size, colour="#1a1a1a"):
    parts = []
    for i, word in enumerate(line):
        for j, (text, bold) in enumerate(word):
            text = (" " if i and not j else "") + esc(text)
            parts.append('<tspan font-weight="bold">%s</tspan>' % text if bold else text)
    return ('<text x="%.1f" y="%.1f" font-family="%s" font-size="%.1f" fill="%s" '
            'xml:space="preserve">%s</text>' % (x, y, FONT, size, colour, "".join(parts)))


class Column:
    def __init__(self, x, top, width):
        self.x, self.y, self.width = x, top, width


def layout(page, size):
    """Lays the sections into two columns; returns the SVG parts, or None if they do not
    fit with this body size."""
    lead = size * 1.28
    head = size * 1.08
    colour = page["colour"]
    top = BAND + BANNER_H + 16
    width = (SIZE - 2 * MARGIN - GUTTER) / 2
    cols = [Column(MARGIN, top, width), Column(MARGIN + width + GUTTER, top, width)]

    def render(section, col, out):
        heading, items = section
        y = col.y + head
        out.append('<text x="%.1f" y="%.1f" font-family="%s" font-size="%.1f" '
                   'font-weight="bold" fill="%s">%s</text>'
                   % (col.x, y, FONT, head, colour, esc(heading)))
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="1.6" fill="%s"/>'
                   % (col.x, y + 4, col.width, colour))
        y += 6
        keys = [i[1:].split("|")[0] for i in items if i.startswith("=")]
        key_w = min(col.width * 0.45,
                    max([text_width(k, size, True) for k in keys] + [0]) + 14)
        for item in items:
            if item.startswith("="):
                left, right = item[1:].split("|")
                rows = wrap(right, col.width - key_w - 6, size)
                y += lead
                out.append('<text x="%.1f" y="%.1f" font-family="%s" font-size="%.1f" '
                           'font-weight="bold" fill="%s">%s</text>'
                           % (col.x + 4, y, FONT, size, colour, esc(left)))
                for i, row in enumerate(rows):
                    if i:
                        y += lead
                    out.append(line_svg(col.x + key_w, y, row, size))
                y += 2
                continue
            indent = size * 0.95
            rows = wrap(item, col.width - indent, size)
            y += lead + 2
            out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
                       % (col.x + size * 0.3, y - size * 0.33, size * 0.17, colour))
            for i, row in enumerate(rows):
                if i:
                    y += lead
                out.append(line_svg(col.x + indent, y, row, size))
        return y + size * 0.9

    out = []
    c = 0
    for section in page["sections"]:
        while True:
            if c >= len(cols):
                return None
            trial = []
            end = render(section, cols[c], trial)
            if end <= BOTTOM:
                out.extend(trial)
                cols[c].y = end
                break
            c += 1
    return out


def dartboard(cx, cy, r):
    """A small board for the banner: twenty segments, the rings and the bull."""
    parts = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#111"/>' % (cx, cy, r)]
    rings = [(0.95 * r, 0.86 * r, True), (0.86 * r, 0.60 * r, False),
             (0.60 * r, 0.52 * r, True), (0.52 * r, 0.16 * r, False)]
    for i in range(20):
        a0 = math.radians(i * 18 - 9)
        a1 = math.radians(i * 18 + 9)
        dark = i % 2 == 0
        for outer, inner, ring in rings:
            fill = ("#d2232a" if dark else "#13894a") if ring else ("#161616" if dark
                                                                    else "#efe3c2")
            p = [(cx + outer * math.sin(a0), cy - outer * math.cos(a0)),
                 (cx + outer * math.sin(a1), cy - outer * math.cos(a1)),
                 (cx + inner * math.sin(a1), cy - inner * math.cos(a1)),
                 (cx + inner * math.sin(a0), cy - inner * math.cos(a0))]
            parts.append('<path d="M%.2f %.2f A%.2f %.2f 0 0 1 %.2f %.2f L%.2f %.2f '
                         'A%.2f %.2f 0 0 0 %.2f %.2f Z" fill="%s"/>'
                         % (p[0][0], p[0][1], outer, outer, p[1][0], p[1][1], p[2][0],
                            p[2][1], inner, inner, p[3][0], p[3][1], fill))
    parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#13894a"/>'
                 % (cx, cy, 0.16 * r))
    parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#d2232a"/>'
                 % (cx, cy, 0.07 * r))
    return parts


def page_svg(name, page):
    for tenth in range(160, 119, -5):  # body size from 16 px down to 12 px
        body = layout(page, tenth / 10.0)
        if body is not None:
            break
    else:
        sys.exit("help page %s does not fit" % name)
    colour = page["colour"]
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
        'viewBox="0 0 %d %d">' % (SIZE, SIZE, SIZE, SIZE),
        '<rect width="%d" height="%d" fill="#ffffff"/>' % (SIZE, SIZE),
        '<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>'
        % (BAND, SIZE, BANNER_H, colour),
        '<rect x="0" y="%d" width="%d" height="3" fill="#000000" opacity="0.25"/>'
        % (BAND + BANNER_H, SIZE),
        '<text x="%d" y="%d" font-family="%s" font-size="30" font-weight="bold" '
        'fill="#ffffff">%s</text>' % (MARGIN, BAND + 37, FONT, esc(page["title"])),
    ]
    title_w = text_width(page["title"], 30, True)
    parts.append('<text x="%.1f" y="%d" font-family="%s" font-size="15" fill="#ffffff" '
                 'xml:space="preserve">%s</text>'
                 % (MARGIN + title_w + 16, BAND + 36, FONT, esc(page["subtitle"])))
    parts += dartboard(SIZE - 46, BAND + BANNER_H / 2, 24)
    parts += body
    parts.append('<rect x="0.5" y="0.5" width="%d" height="%d" fill="none" '
                 'stroke="#c8c8c8"/>' % (SIZE - 1, SIZE - 1))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    for name, page in PAGES.items():
        svgkit.write(OUT_DIR, name, page_svg(name, page))


if __name__ == "__main__":
    main()
