"""Writes the layouts of the map's dialogs (the level's start, its win and its loss) into
content/layouts/screen_layout.json, replacing the ones written before. Run it again after editing it."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FILE = os.path.join(HERE, "..", "..", "..", "content", "layouts", "screen_layout.json")
NAMES = ("startLevelMobile", "endLevelPositiveMobile", "endLevelNegativeMobile")


def button(ident, colour, action, text, width, height, align, label="TF_LABEL"):
    faces = {}
    for state, face in (("up", "Up"), ("over", "Over"), ("down", "Down"), ("disabled", "Disabled")):
        label_style = "buttonLabelDisabled" if state == "disabled" else "buttonLabel" + colour
        props = {"text": text, "size": {"width": width - 30, "height": 44}}
        if state == "down":
            props["align"] = "C,M"
        faces[state] = {"content": [{"target_ident": f"image9scale^button{colour}{face}"},
                                    {"ident": label, "target_ident": "textfield^" + label_style, "properties": props}]}
    return {"ident": ident, "target_ident": f"button^{colour.lower()}_v2",
            "properties": {"action": action, "size": {"width": width, "height": height}, "align": align,
                           "icons": faces}}


def frame(ident, height, header_ident, content):
    return {"ident": ident, "properties": {"size": {"width": 600, "height": height}, "arrange": "anchor",
                                           "align": "C,M"},
            "content": [{"target_ident": "image9scale^dialogBgFull"},
                        {"target_ident": "image9scale^headerBg",
                         "properties": {"size": {"width": 460, "height": 80}, "align": "C,T+14"}},
                        {"ident": header_ident, "target_ident": "textfield^dialogTitle",
                         "properties": {"text": "", "align": "C,T+28", "size": {"width": 430, "height": 52}}}]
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
        {"ident": "scoreBackward", "target_ident": "image^scoreBack", "properties": {"align": "C,T+262"}},
        {"ident": "scoreBackwardBest", "target_ident": "image^scoreBack", "properties": {"align": "C,T+262"}},
        {"ident": "scoreTf", "target_ident": "textfield^dialogSubtitle",
         "properties": {"text": "", "align": "C,T+270", "size": {"width": 440, "height": 44}}},
    ] + friends(340) + [
        button("btnNext", "Green", "level:playNext", "T_buttons::continue", 260, 86, "C,B+40", label="continueTf")])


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
        button("btnRestart", "Blue", "restart", "T_end_level_window::restart", 250, 86, "C+135,B+40")])


def main():
    with open(FILE, encoding="utf-8") as f:
        text = f.read()
    data = json.loads(text)
    kept = [o for o in data["OVERRIDERS"] if o["ident"] not in NAMES]
    # The file keeps its hand-made layout: the new documents go at its end, one per block.
    if len(kept) != len(data["OVERRIDERS"]):
        raise SystemExit("the map's dialogs are in the file already: take them out by hand first")
    end = text.rstrip().rstrip("}").rstrip().rstrip("]").rstrip()
    blocks = [json.dumps(o, indent=2, ensure_ascii=False) for o in (start_level(), win(), loss())]
    indented = ["\n".join("    " + line for line in b.splitlines()) for b in blocks]
    with open(FILE, "w", encoding="utf-8") as f:
        f.write(end + ",\n" + ",\n".join(indented) + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
