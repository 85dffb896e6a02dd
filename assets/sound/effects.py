"""Sound effects, synthesised: each is the sox effect chain that makes it from silence.

The toolkit plays "sound/" + name + ".ogg"; the click of every button is "mouseenter".
"""

# name -> (channels, synth and effect arguments)
EFFECTS = {
    # A soft, short tick: a falling sine with a fast fade.
    "mouseenter": (1, ["synth", "0.045", "sine", "2400-1300", "fade", "h", "0.002", "0.045", "0.035", "gain", "-8"]),
    # A tile lifted or tapped: a short, bright wooden knock.
    "lie": (1, ["synth", "0.09", "pluck", "D6", "fade", "0", "0.09", "0.07", "lowpass", "5000", "gain", "-5"]),
    # A tile laid on the felt: a dull thud with a little noise in it.
    "send": (2, ["synth", "0.16", "brownnoise", "sine", "170", "remix", "-", "lowpass", "1400",
                 "fade", "0", "0.16", "0.13", "norm", "-4"]),
    # A drawn tile: lighter than a discard.
    "get": (1, ["synth", "0.08", "pluck", "A5", "fade", "0", "0.08", "0.06", "gain", "-7"]),
    # A meld laid down: two knocks close together.
    "carddown": (2, ["synth", "0.22", "pluck", "E5", "pluck", "B5", "delay", "0", "0.07", "remix", "-",
                     "fade", "0", "0.22", "0.1", "norm", "-4"]),
    # The win: a rising major arpeggio that rings out.
    "win": (4, ["synth", "1.3", "pluck", "C5", "pluck", "E5", "pluck", "G5", "pluck", "C6",
                "delay", "0", "0.13", "0.26", "0.42", "remix", "-", "reverb", "35", "fade", "0", "1.3", "0.5", "norm", "-3"]),
    # A loss: a falling pair, quiet.
    "lost": (2, ["synth", "0.9", "pluck", "E4", "pluck", "C4", "delay", "0", "0.22", "remix", "-",
                 "fade", "0", "0.9", "0.4", "norm", "-6"]),
    # Coins: high clinks tumbling one after another.
    "coins": (4, ["synth", "0.7", "pluck", "2637", "pluck", "3136", "pluck", "2794", "pluck", "3520",
                  "delay", "0", "0.06", "0.13", "0.21", "remix", "-", "highpass", "1500", "fade", "0", "0.7", "0.35",
                  "norm", "-4"]),
    # A hand starts: a gong-like low swell.
    "start": (2, ["synth", "1.0", "sine", "196", "sine", "294", "remix", "-", "tremolo", "5", "20",
                  "fade", "0.02", "1.0", "0.7", "norm", "-5"]),
    # The dice thrown: a few hard clacks that settle.
    "bones": (4, ["synth", "0.5", "pluck", "C6", "pluck", "A5", "pluck", "D6", "pluck", "B5",
                  "delay", "0", "0.08", "0.19", "0.33", "remix", "-", "highpass", "800", "fade", "0", "0.5", "0.2",
                  "norm", "-5"]),
    # The deal: a run of tiles knocked into place.
    "deal": (3, ["synth", "0.4", "pluck", "D6", "pluck", "F6", "pluck", "E6", "delay", "0", "0.1", "0.2",
                 "remix", "-", "lowpass", "5000", "fade", "0", "0.4", "0.15", "norm", "-6"]),
    # A bird flies to its tile: a quick rising chirp.
    "bird": (1, ["synth", "0.25", "sine", "1800-3200", "fade", "0", "0.25", "0.12", "norm", "-8"]),
    # The ting button slides in: a short rising shimmer before its chime.
    "ting": (2, ["synth", "0.3", "sine", "1200-2400", "pluck", "E6", "remix", "-", "fade", "0", "0.3", "0.18",
                 "norm", "-8"]),
    # A tile drawn while ready: the draw's knock with a faint bell over it.
    "tingget": (2, ["synth", "0.22", "pluck", "A5", "pluck", "E7", "delay", "0", "0.04", "remix", "-",
                    "fade", "0", "0.22", "0.16", "norm", "-7"]),
    # Ready declared: one clear chime.
    "star_1": (1, ["synth", "0.45", "pluck", "A6", "fade", "0", "0.45", "0.3", "reverb", "25", "norm", "-6"]),
    # A drawn hand, no winner: a low falling pair.
    "liuju": (2, ["synth", "0.8", "pluck", "D4", "pluck", "A3", "delay", "0", "0.25", "remix", "-",
                  "fade", "0", "0.8", "0.4", "norm", "-7"]),
    # --- the settlement's stars, each a step higher ---
    "star1": (1, ["synth", "0.35", "pluck", "E6", "fade", "0", "0.35", "0.25", "reverb", "20", "norm", "-6"]),
    "star2": (1, ["synth", "0.35", "pluck", "G6", "fade", "0", "0.35", "0.25", "reverb", "20", "norm", "-6"]),
    "star3": (1, ["synth", "0.5", "pluck", "C7", "fade", "0", "0.5", "0.35", "reverb", "30", "norm", "-5"]),
    # --- the casino games ---
    # A chip laid on the stake: a short clack.
    "Tiger/bet": (2, ["synth", "0.14", "pluck", "G5", "brownnoise", "remix", "-", "highpass", "900",
                      "fade", "0", "0.14", "0.1", "norm", "-5"]),
    # The reels spin: a rattling run that slows.
    "Tiger/roll": (1, ["synth", "2.2", "square", "70-40", "tremolo", "18", "80", "lowpass", "1800",
                       "fade", "0.05", "2.2", "0.6", "norm", "-9"]),
    "Tiger/win": (4, ["synth", "1.3", "pluck", "C5", "pluck", "E5", "pluck", "G5", "pluck", "C6",
                      "delay", "0", "0.13", "0.26", "0.42", "remix", "-", "reverb", "35", "fade", "0", "1.3", "0.5",
                      "norm", "-3"]),
    "Tiger/lost": (2, ["synth", "0.9", "pluck", "E4", "pluck", "C4", "delay", "0", "0.22", "remix", "-",
                       "fade", "0", "0.9", "0.4", "norm", "-6"]),
    # A card dealt: a quick paper flick.
    "BlackJack/FaPai": (1, ["synth", "0.09", "pinknoise", "highpass", "2500", "fade", "0", "0.09", "0.07",
                            "norm", "-8"]),
    "BlackJack/start": (2, ["synth", "0.5", "pluck", "A4", "pluck", "E5", "delay", "0", "0.12", "remix", "-",
                            "fade", "0", "0.5", "0.3", "norm", "-5"]),
    # Standing or clearing a stake: a soft knock on the felt.
    "BlackJack/stand": (1, ["synth", "0.12", "sine", "180", "fade", "0", "0.12", "0.1", "norm", "-6"]),
    "BlackJack/tie": (2, ["synth", "0.6", "pluck", "G4", "pluck", "G4", "delay", "0", "0.18", "remix", "-",
                          "fade", "0", "0.6", "0.3", "norm", "-6"]),
    "BlackJack/BlackJack": (4, ["synth", "1.1", "pluck", "G5", "pluck", "B5", "pluck", "D6", "pluck", "G6",
                                "delay", "0", "0.09", "0.18", "0.27", "remix", "-", "reverb", "40",
                                "fade", "0", "1.1", "0.5", "norm", "-3"]),
}


def effect_path(name):
    return f"sound/{name}.ogg"
