#!/usr/bin/env python3
"""Writes samples/GameData.J23: a made-up but realistic 2026 special season.

The file has the form the program stores after a paste: the copied results page mapped to
half-width characters, every PK result joined to its game's line, CP932 bytes, CR LF line ends.
The results are invented from a fixed seed, so the file is the same on every run.

    python3 samples/make_sample.py [OUTPUT]
"""

import random
import sys
import unicodedata
from datetime import date, timedelta
from pathlib import Path

SEED = 20260207
PLAYED_MATCHDAYS = 14          # matchdays 1..14 played
PARTLY_PLAYED_MATCHDAY = 15    # Saturday games played, Sunday games not yet
FIRST_SATURDAY = date(2026, 2, 7)
GOALS_PER_STRENGTH = 1.25      # a side's goal mean is this times its strength
WEEKDAYS = "月火水木金土日"

# The club directory of the J2/J3 clubs, used to check the groups below.
DIRECTORY = (
    "FC大阪.3/いわき.2/愛媛.3/横浜FC.2/岐阜.3/宮崎.2/金沢.3/熊本.3/群馬.3/甲府.2/高知.3/"
    "今治.2/札幌.2/山形.2/山口.3/讃岐.3/滋賀.3/鹿児島.3/秋田.2/松本.3/湘南.2/新潟.2/仙台.2/"
    "相模原.3/大宮.2/大分.2/長野.3/鳥取.3/鳥栖.2/藤枝.2/徳島.2/栃木C.2/栃木SC.3/奈良.3/"
    "八戸.2/磐田.2/富山.2/福島.3/北九州.3/琉球.3")
DIVISION = {e.split(".")[0]: int(e.split(".")[1]) for e in DIRECTORY.split("/")}

J2J3_COMPETITION = "明治安田Ｊ２・Ｊ３百年構想 {}グループ"
J1_COMPETITION = "明治安田Ｊ１百年構想 {}グループ"

# (group, clubs); each club with its home stadium and usual crowd.
J2J3_GROUPS = [
    ("EAST-A", [("札幌", "大和ハウス プレミストドーム", 11000), ("八戸", "プライフーズスタジアム", 3200),
                ("秋田", "ソユースタジアム", 4200), ("山形", "ＮＤソフトスタジアム山形", 7600),
                ("仙台", "ユアテックスタジアム仙台", 13500), ("いわき", "ハワイアンズスタジアムいわき", 4300),
                ("福島", "とうほう・みんなのスタジアム", 2800), ("栃木SC", "カンセキスタジアムとちぎ", 5200),
                ("栃木C", "ＣＩＴＹ ＦＯＯＴＢＡＬＬ ＳＴＡＴＩＯＮ", 3000), ("群馬", "正田醤油スタジアム群馬", 4100)]),
    ("EAST-B", [("大宮", "ＮＡＣＫ５スタジアム大宮", 9800), ("横浜FC", "ニッパツ三ツ沢球技場", 8200),
                ("相模原", "相模原ギオンスタジアム", 4600), ("湘南", "レモンガススタジアム平塚", 10200),
                ("甲府", "ＪＩＴ リサイクルインク スタジアム", 9100), ("松本", "サンプロ アルウィン", 9900),
                ("長野", "長野Ｕスタジアム", 5000), ("新潟", "デンカビッグスワンスタジアム", 17800),
                ("富山", "富山県総合運動公園陸上競技場", 4700), ("藤枝", "藤枝総合運動公園サッカー場", 4400)]),
    ("WEST-A", [("金沢", "金沢ゴーゴーカレースタジアム", 6200), ("磐田", "ヤマハスタジアム", 11300),
                ("岐阜", "岐阜メモリアルセンター長良川競技場", 4500), ("滋賀", "平和堂ＨＡスタジアム", 2600),
                ("奈良", "ロートフィールド奈良", 3100), ("FC大阪", "東大阪市花園ラグビー場", 2400),
                ("鳥取", "Ａｘｉｓバードスタジアム", 2700), ("山口", "みらスタ", 4300),
                ("徳島", "鳴門・大塚スポーツパーク ポカリスエットスタジアム", 6400), ("讃岐", "Ｐｉｋａｒａスタジアム", 3300)]),
    ("WEST-B", [("愛媛", "ニンジニアスタジアム", 4200), ("今治", "アシックス里山スタジアム", 4100),
                ("高知", "春野総合運動公園陸上競技場", 3500), ("北九州", "ミクニワールドスタジアム北九州", 5600),
                ("鳥栖", "駅前不動産スタジアム", 10300), ("大分", "クラサスドーム大分", 9600),
                ("熊本", "えがお健康スタジアム", 7300), ("宮崎", "いちご宮崎新富サッカー場", 3400),
                ("鹿児島", "白波スタジアム", 5900), ("琉球", "タピック県総ひやごんスタジアム", 3600)]),
]

J1_GROUPS = [
    ("EAST", [("鹿島", "メルカリスタジアム", 22000), ("浦和", "埼玉スタジアム２００２", 36000),
              ("柏", "三協フロンテア柏スタジアム", 12500), ("FC東京", "味の素スタジアム", 31000),
              ("川崎F", "Ｕｖａｎｃｅとどろきスタジアム ｂｙ Ｆｕｊｉｔｓｕ", 22500), ("横浜FM", "日産スタジアム", 27000),
              ("町田", "町田ＧＩＯＮスタジアム", 12800), ("東京V", "味の素スタジアム", 15500),
              ("千葉", "フクダ電子アリーナ", 14500), ("水戸", "ケーズデンキスタジアム水戸", 7900)]),
    ("WEST", [("清水", "ＩＡＩスタジアム日本平", 16500), ("名古屋", "豊田スタジアム", 24000),
              ("京都", "サンガスタジアム ｂｙ ＫＹＯＣＥＲＡ", 15000), ("G大阪", "パナソニック スタジアム 吹田", 26000),
              ("C大阪", "ヨドコウ桜スタジアム", 19000), ("神戸", "ノエビアスタジアム神戸", 21000),
              ("広島", "エディオンピースウイング広島", 25500), ("岡山", "ＪＦＥ晴れの国スタジアム", 12500),
              ("福岡", "ベスト電器スタジアム", 14000), ("長崎", "ピーススタジアム", 17500)]),
]

KICKOFFS = ["13:00", "14:00", "14:00", "15:00", "16:00", "18:00", "19:00"]
BROADCASTS = ["ＤＡＺＮ", "ＤＡＺＮ", "ＤＡＺＮ", "ＤＡＺＮ／ＮＨＫ ＢＳ", "ＤＡＺＮ／地元局"]

PAGE_TOP = [
    "試合日程・結果",
    "ホーム　ニュース　試合日程・結果　順位表　クラブ　データ",
    "大会　明治安田Ｊ１百年構想　明治安田Ｊ２・Ｊ３百年構想",
    "2026特別シーズン　日程一覧",
    "表示件数　全件",
]
HEADER = ("シーズン\t大会\t節\t試合日\tＫ／Ｏ時刻\tホーム\tスコア\t\tアウェイ\tスタジアム\t入場者数\t"
          "インターネット中継・ＴＶ放送")
PAGE_BOTTOM = ["ページの先頭へ", "利用規約　プライバシーポリシー　お問い合わせ"]


def half_width_table():
    """What the paste's half-width mapping does to the characters used here."""
    table = {"\u3000": " "}
    for code in range(0xFF01, 0xFF5F):  # full-width ASCII
        table[chr(code)] = chr(code - 0xFEE0)
    for code in range(0xFF61, 0xFFA0):  # half-width katakana and signs
        table[unicodedata.normalize("NFKC", chr(code))] = chr(code)
    for code in range(0x30A1, 0x30FF):  # voiced katakana: base + ﾞ or ﾟ
        ch = chr(code)
        if ch in table:
            continue
        parts = unicodedata.normalize("NFD", ch)
        if len(parts) == 2 and parts[0] in table:
            table[ch] = table[parts[0]] + {"\u3099": "\uFF9E", "\u309A": "\uFF9F"}[parts[1]]
    return table


HALF = half_width_table()


def half_width(text):
    return "".join(HALF.get(ch, ch) for ch in text)


def double_round_robin(clubs, rng):
    """18 rounds of 5 games: the circle method, each club at home and away by turns where it can,
    then the same rounds again with home and away swapped."""
    order = clubs[:]
    rng.shuffle(order)
    n = len(order)
    last = {c: None for c in order}
    homes = {c: 0 for c in order}
    rounds = []
    for _ in range(n - 1):
        games = []
        for i in range(n // 2):
            a, b = order[i], order[n - 1 - i]
            if last[a] == "H" and last[b] != "H" or (last[a] == last[b] and homes[a] > homes[b]):
                a, b = b, a
            games.append((a, b))
            last[a], last[b] = "H", "A"
            homes[a] += 1
        rounds.append(games)
        order = [order[0]] + [order[-1]] + order[1:-1]
    return rounds + [[(b, a) for a, b in games] for games in rounds]


def goals(rng, strength):
    """A small Poisson-like draw, scaled by the side's strength."""
    mean = GOALS_PER_STRENGTH * strength
    k, p, limit = 0, 1.0, pow(2.718281828, -mean)
    while True:
        p *= rng.random()
        if p <= limit:
            return k
        k += 1


def shoot_out(rng):
    if rng.random() < 0.8:
        winner = rng.choice([3, 4, 4, 5, 5])
        loser = rng.randint(max(0, winner - 3), winner - 1)
    else:  # sudden death
        loser = rng.randint(5, 7)
        winner = loser + 1
    return winner, loser


def matchday_dates(md):
    saturday = FIRST_SATURDAY + timedelta(days=7 * (md - 1))
    return saturday, saturday + timedelta(days=1)


def date_text(d):
    return "{:02d}/{:02d}/{:02d}({})".format(d.year % 100, d.month, d.day, WEEKDAYS[d.weekday()])


def build_games(rng):
    games = []
    for category, groups, competition in (("J1", J1_GROUPS, J1_COMPETITION),
                                          ("J2J3", J2J3_GROUPS, J2J3_COMPETITION)):
        for group, clubs in groups:
            info = {name: (stadium, crowd) for name, stadium, crowd in clubs}
            strength = {name: rng.uniform(0.7, 1.3) for name, _, _ in clubs}
            for md, pairs in enumerate(double_round_robin([c[0] for c in clubs], rng), start=1):
                saturday, sunday = matchday_dates(md)
                for i, (home, away) in enumerate(pairs):
                    day = saturday if i < 3 else sunday
                    games.append({
                        "category": category, "group": group, "competition": competition.format(group),
                        "matchday": md, "date": day, "kickoff": rng.choice(KICKOFFS),
                        "home": home, "away": away, "stadium": info[home][0],
                        "crowd": info[home][1], "broadcast": rng.choice(BROADCASTS),
                        "strength": (strength[home] * 1.1, strength[away]),
                    })
    return games


def settle(games, rng):
    """Scores for the games played by now; one rescheduled game and one called-off game."""
    rescheduled = next(g for g in games if g["group"] == "EAST-B" and g["matchday"] == 5)
    rescheduled["date"] = matchday_dates(6)[1] + timedelta(days=3)  # the Wednesday after matchday 6
    rescheduled["kickoff"] = "19:00"
    called_off = next(g for g in games if g["group"] == "WEST-B" and g["matchday"] == 12)
    for g in games:
        saturday, _ = matchday_dates(PARTLY_PLAYED_MATCHDAY)
        played = g["matchday"] <= PLAYED_MATCHDAYS or (
            g["matchday"] == PARTLY_PLAYED_MATCHDAY and g["date"] == saturday)
        g["score"], g["pk"], g["attendance"] = "ＶＳ", None, ""
        if g is called_off:
            g["score"] = "中止"
            continue
        if not played:
            continue
        h, a = goals(rng, g["strength"][0]), goals(rng, g["strength"][1])
        g["score"] = "{}－{}".format(h, a)
        if h == a:
            w, l = shoot_out(rng)
            g["pk"] = "（ＰＫ{}－{}）".format(*((w, l) if rng.random() < 0.5 else (l, w)))
        crowd = int(g["crowd"] * rng.uniform(0.75, 1.3))
        if g["date"].weekday() == 2:
            crowd = int(crowd * 0.6)
        g["attendance"] = "{:,}".format(crowd)


def page_lines(games):
    """The copied page as the browser gives it (full-width forms, PK results on their own line)."""
    lines = PAGE_TOP[:] + [HEADER]
    ordered = sorted(games, key=lambda g: (g["date"], g["kickoff"], g["category"], g["group"], g["home"]))
    headers_after = {4, 9, 13}  # the page repeats its header line here and there
    previous_md = ordered[0]["matchday"]
    for g in ordered:
        if g["matchday"] != previous_md and previous_md in headers_after and g["matchday"] == previous_md + 1:
            lines.append(HEADER)
        previous_md = g["matchday"]
        head = ["2026特別", g["competition"], "第{}節第{}日".format(g["matchday"], 2 if g["date"].weekday() == 6 else 1), date_text(g["date"]),
                g["kickoff"], g["home"], g["score"]]
        tail = [g["away"], g["stadium"], g["attendance"], g["broadcast"]]
        if g["pk"]:
            lines.append("\t".join(head))
            lines.append("\t".join([g["pk"]] + tail))
        else:
            lines.append("\t".join(head + tail))
    return lines + PAGE_BOTTOM


def paste_form(lines):
    """Half-width mapping, then every "(PK" pulls its line up behind the score with a blank and a tab."""
    text = half_width("\r\n".join(lines) + "\r\n").encode("cp932")
    data = bytearray(text)
    i = data.find(b"(PK")
    while i >= 0:
        if i >= 2:
            data[i - 2:i] = b" \t"
        i = data.find(b"(PK", i + 1)
    return bytes(data)


def check(games, data):
    j2j3 = [c[0] for _, clubs in J2J3_GROUPS for c in clubs]
    assert sorted(j2j3) == sorted(DIVISION), "J2/J3 groups must use the 40 directory clubs"
    j1 = [c[0] for _, clubs in J1_GROUPS for c in clubs]
    assert not set(j1) & set(DIVISION) and len(set(j1)) == 20
    assert len(games) == 540
    assert data.count(b"\r\n") == data.count(b"\n")
    body = data[data.find(b"\r\n" + "ｼｰｽﾞﾝ".encode("cp932")):]
    for line in body.split(b"\r\n"):
        if line.startswith("2026特別".encode("cp932")):
            fields = line.split(b"\t")
            assert len(fields) == (12 if b"(PK" in line else 11), line
            comp = fields[1]
            q = comp.find("ｸﾞﾙｰﾌﾟ".encode("cp932"))
            p = comp.rfind("百年構想".encode("cp932"), 0, q)
            assert p >= 0 and comp[p + 8:p + 9] == b" ", comp


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("GameData.J23")
    rng = random.Random(SEED)
    games = build_games(rng)
    settle(games, rng)
    data = paste_form(page_lines(games))
    check(games, data)
    out.write_bytes(data)
    played = sum(1 for g in games if g["attendance"])
    drawn = sum(1 for g in games if g["pk"])
    print("{}: {} games, {} played, {} decided on PK, {} bytes".format(out, len(games), played, drawn, len(data)))


if __name__ == "__main__":
    main()
