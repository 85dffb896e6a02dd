"""Spoken voices of the seats: a table of (file, numbered pinyin), read by two speakers.

Seat voices are played from "sound/0/boy/" or "sound/0/girl/" + file + ".ogg". espeak-ng's
pinyin voice reads numbered pinyin; the plain Mandarin voice would read some characters
as English.
"""

VOICE = "cmn-latn-pinyin"
SPEAKERS = {
    # folder: (espeak variant, pitch 0-99, words a minute)
    "boy": ("m3", 38, 150),
    "girl": ("f2", 62, 155),
}

# file -> numbered pinyin of what the seat says
VOICE_TABLE = {
    "chi": "chi1",
    "peng": "peng4",
    "gang": "gang4",
    "ting": "ting1",
    "hu1": "hu2",
    "hu2": "hu2 le5",
    "zimo1": "zi4 mo1",
    # --- the settlement speaks the shapes of the chosen win ---
    "hu/pengpenghu": "peng4 peng4 hu2",
    "hu/jiangjianghu": "jiang4 jiang4 hu2",
    "hu/qingyise": "qing1 yi2 se4",
    "hu/quanqiuren": "quan2 qiu2 ren2",
    "hu/qiqiaodui": "qi1 xiao3 dui4",
    "hu/haohuaqidui": "hao2 hua2 qi1 dui4",
    "hu/chaohaohuaqidui": "chao1 hao2 hua2 qi1 dui4",
    "hu/gangshanghua": "gang4 shang4 kai1 hua1",
    "hu/shuanggangshanghua": "shuang1 gang4 kai1 hua1",
    "hu/gangshangpao": "gang4 shang4 pao4",
    "hu/shuanggangshangpao": "shuang1 gang4 shang4 pao4",
    "hu/haidilaoyue": "hai3 di3 lao1 yue4",
    "hu/haidipao": "hai3 di3 pao4",
    "hu/qiangganghu": "qiang3 gang4 hu2",
    "hu/tianhu": "tian1 hu2",
    "hu/dihu": "di4 hu2",
}


# Seat sounds that are not speech: played from the seat's folder, made from the effect of
# the same name.
SEAT_EFFECTS = ("carddown",)


def voice_path(speaker, name):
    return f"sound/0/{speaker}/{name}.ogg"


# --- The table's quick phrases (emotion.plist) and the seats' table voices --------------
# Quick phrases by class (greeting, hurrying, praise, teasing): (id, file, text, pinyin).
EMOTION_PHRASES = (
    ((1, "emo_hello", "大家好，很高兴见到各位！", "da4 jia1 hao3, hen3 gao1 xing4 jian4 dao4 ge4 wei4"),
     (2, "emo_again", "又见面了，我们真有缘！", "you4 jian4 mian4 le5, wo3 men5 zhen1 you3 yuan2")),
    ((3, "emo_hurry", "快点吧，我等得花儿都谢了！", "kuai4 dian3 ba5, wo3 deng3 de5 hua1 er2 dou1 xie4 le5"),
     (4, "emo_stay", "别走，我们决战到天亮！", "bie2 zou3, wo3 men5 jue2 zhan4 dao4 tian1 liang4")),
    ((5, "emo_nice", "你的牌打得太好了！", "ni3 de5 pai2 da3 de5 tai4 hao3 le5"),
     (6, "emo_great", "漂亮！这手牌真漂亮！", "piao4 liang5! zhe4 shou3 pai2 zhen1 piao4 liang5")),
    ((7, "emo_quiet", "不要吵了，专心玩牌吧！", "bu2 yao4 chao3 le5, zhuan1 xin1 wan2 pai2 ba5"),
     (8, "emo_bye", "下次再玩吧，我要走了。", "xia4 ci4 zai4 wan2 ba5, wo3 yao4 zou3 le5")),
)
EMOTION_VOICES = {sound: pinyin for phrases in EMOTION_PHRASES for (_id, sound, _words, pinyin) in phrases}

_POINTS = ("yi1", "er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3")
_HONOURS = ("dong1 feng1", "nan2 feng1", "xi1 feng1", "bei3 feng1", "hong2 zhong1", "fa1 cai2", "bai2 ban3")
_SUITS = {"wan": "wan4", "tiao": "tiao2", "tong": "tong3"}
# A discard is named by its suit folder and point, once or twice ("%d%d"); the two-player
# game says it in plain speech ("_pt") and calls honours by name.
SEAT_VOICES = {}
for _folder, _suit in _SUITS.items():
    for _point, _said in enumerate(_POINTS, start=1):
        SEAT_VOICES[f"{_folder}/{_point}"] = f"{_said} {_suit}"
        SEAT_VOICES[f"{_folder}/{_point}{_point}"] = f"{_said} {_suit}, {_said} {_suit}"
for _point, _said in enumerate(_POINTS, start=1):
    SEAT_VOICES[f"wan/{_point}_pt"] = f"{_said} wan4"
for _point, _said in enumerate(_HONOURS, start=1):
    SEAT_VOICES[f"feng/{_point}_pt"] = _said
for _kind, _said in (("hu", "hu2"), ("zimo", "zi4 mo1")):
    for _which, _tail in ((1, ""), (2, " le5"), (3, " la5")):
        SEAT_VOICES[f"{_kind}{_which}"] = _said + _tail
    SEAT_VOICES[f"{_kind}1_pt"] = _said
# A claim is said in one of three ways at the four-seat table ("%d") and once, plainly, at
# the two-player table ("1_pt").
for _kind, _said in (("eat", "chi1"), ("peng", "peng4"), ("bu", "bu3"), ("gang", "gang4"), ("ting", "ting1")):
    for _which, _tail in ((1, ""), (2, " le5"), (3, " la5")):
        SEAT_VOICES[f"{_kind}{_which}"] = _said + _tail
    SEAT_VOICES[f"{_kind}1_pt"] = _said
# The two-player table's answers to a winning tile: let it pass, or double the stake.
SEAT_VOICES["guohu1_pt"] = "guo4"
SEAT_VOICES["jiabei1_pt"] = "jia1 bei4"
for _hand, _said in (("sixi", "si4 xi3"), ("banbanhu", "ban3 ban3 hu2"), ("queyise", "que1 yi2 se4"),
                     ("liuliushun", "liu4 liu4 shun4")):
    SEAT_VOICES[f"hu/{_hand}"] = _said
VOICE_TABLE = {**VOICE_TABLE, **EMOTION_VOICES, **{k: v for k, v in SEAT_VOICES.items() if k not in VOICE_TABLE}}
