"""Writes the layouts of the map's dialogs (the level's start, its win and its loss) and of its top panel into
content/layouts/screen_layout.json, in place of the ones written before. Run it again after editing it."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FILE = os.path.join(HERE, "..", "..", "..", "content", "layouts", "screen_layout.json")
NAMES = ("startLevelMobile", "endLevelPositiveMobile", "endLevelNegativeMobile", "mapInterface:mobile",
         "getLivesWindow")


def button(ident, colour, action, text, width, height, align, label="TF_LABEL"):
    faces = {}
    for state, face in (("up", "Up"), ("over", "Over"), ("down", "Down"), ("disabled", "Disabled")):
        label_style = "buttonLabelDisabled" if state == "disabled" else "buttonLabel" + colour
        props = {"text": text, "size": {"width": width - 30, "height": 44}, "align": "C,M"}
        faces[state] = {"content": [{"target_ident": f"image9scale^button{colour}{face}"},
                                    {"ident": label, "target_ident": "textfield^" + label_style, "properties": props}]}
    return {"ident": ident, "target_ident": f"button^{colour.lower()}_v2",
            "properties": {"action": action, "size": {"width": width, "height": height}, "align": align,
                           "icons": faces}}


def frame(ident, height, header_ident, content, header=460):
    return {"ident": ident, "properties": {"size": {"width": 600, "height": height}, "arrange": "anchor",
                                           "align": "C,M"},
            "content": [{"target_ident": "image9scale^dialogBgFull"},
                        {"target_ident": "image9scale^headerBg",
                         "properties": {"size": {"width": header, "height": 80}, "align": "C,T+14"}},
                        {"ident": header_ident, "target_ident": "textfield^dialogTitle",
                         "properties": {"text": "", "align": "C,T+28", "size": {"width": header - 80, "height": 52}}}]
            + content + [{"ident": "btnClose", "target_ident": "button^closeButton",
                          "properties": {"align": "R+14,T+14"}}]}


def stars(prefix, top):
    out = []
    for i, (dx, dy) in enumerate(((-120, 22), (0, 0), (120, 22)), start=1):
        align = f"C{dx:+d},T+{top + dy}" if dx else f"C,T+{top + dy}"
        out.append({"target_ident": "image^starBigEmpty", "properties": {"align": align}})
        out.append({"ident": f"{prefix}{i}", "target_ident": "image^starBig", "properties": {"align": align}})
    return out


def friends(top):
    return [{"target_ident": "image9scale^dialogBg2", "properties": {"size": {"width": 520, "height": 150},
                                                                      "align": f"C,T+{top}"}},
            {"ident": "friendList", "target_ident": "layout",
             "properties": {"size": {"width": 500, "height": 130}, "align": f"C,T+{top + 10}", "arrange": "anchor"}}]


def start_level():
    return frame("startLevelMobile", 620, "headerTextfield", stars("star", 108) + friends(300) + [
        button("btnPlay", "Green", "level:play", "T_buttons::play", 260, 86, "C,B+40")])


def win():
    return frame("endLevelPositiveMobile", 660, "endLevelHeaderTf", stars("imgStar", 108) + [
        {"ident": "scoreBackward", "target_ident": "image9scale^dialogBg2",
         "properties": {"size": {"width": 420, "height": 64}, "align": "C,T+254"}},
        {"ident": "scoreBackwardBest", "target_ident": "image9scale^simpleButtonUpBg",
         "properties": {"size": {"width": 420, "height": 64}, "align": "C,T+254"}},
        {"ident": "scoreTf", "target_ident": "textfield^dialogSubtitle",
         "properties": {"text": "", "align": "C,T+266", "size": {"width": 400, "height": 44}}},
    ] + friends(340) + [
        button("btnNext", "Green", "level:playNext", "T_buttons::continue", 260, 86, "C,B+40", label="continueTf")],
        header=540)


def loss():
    return frame("endLevelNegativeMobile", 640, "endLevelHeaderTf", [
        {"ident": "imgBubbles", "target_ident": "image",
         "properties": {"asset_key": "dialogs/bubbles_pack", "size": {"width": 200, "height": 154}, "align": "C,T+100"}},
        {"ident": "tfBubbles", "target_ident": "textfield^scoreCounter",
         "properties": {"text": "", "size": {"width": 120, "height": 48}, "align": "C+150,T+160"}},
        {"ident": "imgPinkFlower", "target_ident": "image",
         "properties": {"asset_key": "dialogs/revive_flower_pink", "size": {"width": 160, "height": 160},
                        "align": "C,T+98"}},
        {"ident": "imgVioletFlower", "target_ident": "image",
         "properties": {"asset_key": "dialogs/revive_flower_violet", "size": {"width": 160, "height": 160},
                        "align": "C,T+98"}},
        {"ident": "endLevelExplanationTF", "target_ident": "textfield^dialogText",
         "properties": {"text": "", "size": {"width": 520, "height": 60}, "align": "C,T+264"}},
    ] + friends(330) + [
        button("btnBuy", "Green", "buyBubbles", "T_end_level_window::buy", 250, 86, "C-135,B+40"),
        {"ident": "cost", "target_ident": "textfield^amountCounter",
         "properties": {"text": "", "size": {"width": 80, "height": 38}, "align": "C-135,B+140"}},
        button("btnRestart", "Blue", "restart", "T_end_level_window::restart", 250, 86, "C+135,B+40")],
        header=540)


def plate(ident, left, width, content):
    return {"ident": ident, "target_ident": "layout",
            "properties": {"size": {"width": width, "height": 76}, "align": f"L+{left},T+24", "arrange": "anchor"},
            "content": [{"target_ident": "image9scale^dialogBg2",
                         "properties": {"size": {"width": "100%", "height": "100%"}}}] + content}


def counter(ident, left, width, text=""):
    return {"ident": ident, "target_ident": "textfield^amountCounter",
            "properties": {"text": text, "size": {"width": width, "height": 40}, "align": f"L+{left},M"}}


def icon(key, left):
    return {"target_ident": key, "properties": {"size": {"width": 54, "height": 54}, "align": f"L+{left},M"}}


def panel():
    return {"ident": "mapInterface:mobile", "properties": {"size": {"width": "100%", "height": "100%"},
                                                           "arrange": "anchor"},
            "content": [
                plate("lifePlate", 20, 250, [
                    icon("image^iconHeart", 8), counter("tfLifeAmount", 10, 50),
                    counter("tfLifeTimerMin", 66, 50), counter("tfLifeTimerSep", 104, 70),
                    counter("tfLifeTimerSec", 162, 40),
                    button("mapLifeButton", "Green", "open:health", "+", 56, 56, "R+8,M")]),
                plate("cashPlate", 290, 210, [
                    icon("image^iconDiamond", 8), counter("tfDiamonds", 66, 70),
                    button("cashButton", "Green", "open:bank", "+", 56, 56, "R+8,M")]),
                plate("starsPlate", 520, 190, [icon("image^starTop", 8), counter("tfStars", 66, 116)])]}


def lives():
    dialog = frame("getLivesWindow", 520, "tfTitle", [
        {"target_ident": "image^iconHeart", "properties": {"size": {"width": 150, "height": 150}, "align": "C,T+100"}},
        {"ident": "tfInfo", "target_ident": "textfield^dialogText",
         "properties": {"text": "T_lives_window::text", "size": {"width": 500, "height": 90}, "align": "C,T+262"}},
        button("btnBuy", "Green", "buyLife", "", 300, 86, "C,B+40", label="tfBuy")])
    dialog["content"][2]["properties"]["text"] = "T_lives_window::title"
    return dialog


def main():
    with open(FILE, encoding="utf-8") as f:
        text = f.read()
    # The file keeps its hand-made layout: these documents stand at its end, one block each, and are cut off there
    # before they are written again.
    first = text.find('\n    {\n      "ident": "%s"' % NAMES[0])
    if first >= 0:
        text = text[:text.rindex("}", 0, first) + 1] + "\n  ]\n}\n"
    if any(o["ident"] in NAMES for o in json.loads(text)["OVERRIDERS"]):
        raise SystemExit("the map's dialogs must stand together at the end of the file")
    end = text.rstrip().rstrip("}").rstrip().rstrip("]").rstrip()
    blocks = [json.dumps(o, indent=2, ensure_ascii=False) for o in (start_level(), win(), loss(), panel(), lives())]
    indented = ["\n".join("    " + line for line in b.splitlines()) for b in blocks]
    with open(FILE, "w", encoding="utf-8") as f:
        f.write(end + ",\n" + ",\n".join(indented) + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
