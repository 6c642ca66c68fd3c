"""The length check of the texts the event windows put on their buttons and in their titles.

The limits are what fits on the narrowest phone the page is laid out for, 360 px wide, where
the page's text is at its smallest. Measured in Chromium on the event window at 360 px, with
Liberation Sans standing in for the phone's system-ui font (Arial's metrics; Roboto and San
Francisco are no wider): an answer button holds 269 px of 12.96 px text, and nine labels in
ten take at most 6.1 px a character, so 44 characters make one line; a title holds two lines
of 288 px of 18 px extra-bold text, at most 9.4 px a character, so 61 characters, of which the
day in front ("Giorno n. 1000 ") takes 15.
"""

import re

LABEL_LIMIT = 44
TITLE_LIMIT = 46

# An option text CODE_k, CODE_SCn_k, EVPOL9_m_k: the prefix names its window. CODESCn_k
# (the bar countdowns' outcomes) is told in the window's text, never on a button.
_OPTION = re.compile(r"(?P<window>.+)_[1-9]")
_TOLD_OUTCOME = re.compile(r"EV[A-Z]+[0-9]+SC[1-3]_[1-9]")


def role(folder, key, told_windows):
    """'label', 'title' or None (a text shown in a window's body or a pop-up)."""
    if folder == "scelte":
        # CONTEXT_c.r are the buttons after a drawn outcome; the others are told.
        return "label" if "." in key else None
    if folder != "discorsi":
        return None
    if key.endswith("_T"):
        return "title"
    if _TOLD_OUTCOME.fullmatch(key):
        return None
    option = _OPTION.fullmatch(key)
    if option and option.group("window") not in told_windows:
        return "label"
    return None


def visible_length(text):
    """Characters as the player reads them: a friend's name counts as seven letters, the
    longest, and sex forms count as the longer of the two."""
    text = text.replace("{amico}", "Teodoro")
    lengths = []
    for sex in ("m", "f"):
        shown = re.sub(r"\{([^{}]*)\}", lambda m: _form(m.group(1), sex), text)
        lengths.append(len(shown))
    return max(lengths)


def _form(inside, sex):
    for form in inside.split("|"):
        name, _, words = form.partition(":")
        if name == sex:
            return words
    return ""


def check_lengths(tables, told_windows, fixed_keys, faults):
    limits = {"label": LABEL_LIMIT, "title": TITLE_LIMIT}
    for folder, rows in tables.items():
        for key, (ita, eng, where) in rows.items():
            kind = role(folder, key, told_windows)
            if kind is None or key in fixed_keys:
                continue
            for language, text in (("Italian", ita), ("English", eng)):
                length = visible_length(text)
                if length > limits[kind]:
                    faults.add(
                        *where,
                        f"key '{key}': the {language} {kind} has {length} characters, over the "
                        f"{limits[kind]} that fit on a 360 px phone",
                    )
