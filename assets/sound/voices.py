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


def voice_path(speaker, name):
    return f"sound/0/{speaker}/{name}.ogg"
