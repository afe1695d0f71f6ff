// The rules page's list of the game screen's keys: each key as printed on the keyboard (the
// same in every language) beside what it does.
pragma ComponentBehavior: Bound

import QtQuick
import Glimmora

Item {
    id: section

    // [keys, what they do] for each row.
    readonly property var rows: [
        [QT_TRANSLATE_NOOP("Invariant", "Tab  Shift+Tab"), qsTr("在银行、各级卡牌、贵族和你的预留卡之间移动")],
        ["←  ↑  →  ↓", qsTr("在其中移动")],
        [qsTr("空格"), qsTr("选择")],
        [QT_TRANSLATE_NOOP("Invariant", "Enter"), qsTr("确认行动")],
        [QT_TRANSLATE_NOOP("Invariant", "Backspace"), qsTr("撤销选择")],
        [QT_TRANSLATE_NOOP("Invariant", "H"), qsTr("提示")],
        [QT_TRANSLATE_NOOP("Invariant", "Ctrl+Z"), qsTr("悔棋")],
        [QT_TRANSLATE_NOOP("Invariant", "P"), qsTr("暂停")],
        [QT_TRANSLATE_NOOP("Invariant", "M"), qsTr("静音")],
        [QT_TRANSLATE_NOOP("Invariant", "L"), qsTr("收起日志")],
        [QT_TRANSLATE_NOOP("Invariant", "F1"), qsTr("规则")],
        [QT_TRANSLATE_NOOP("Invariant", "Esc"), qsTr("关闭打开的内容，或离开对局")]
    ]

    implicitHeight: texts.implicitHeight + 25

    Column {
        id: texts
        width: parent.width
        spacing: 8

        Text {
            width: parent.width
            text: qsTr("键盘")
            color: GlimmoraColors.amber
            font.pixelSize: 17
            font.bold: true
            font.letterSpacing: 1
            wrapMode: Text.WordWrap
        }
        Grid {
            columns: 2
            columnSpacing: 16
            rowSpacing: 6

            Repeater {
                model: section.rows.length * 2
                delegate: Text {
                    required property int index
                    readonly property var row: section.rows[Math.floor(index / 2)]
                    readonly property bool isKey: index % 2 === 0
                    text: isKey ? row[0] : row[1]
                    color: isKey ? "white" : Qt.rgba(1, 1, 1, 0.88)
                    font.family: TextFaces.reading
                    font.pixelSize: 15
                    font.bold: isKey
                }
            }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Qt.rgba(1, 1, 1, 0.1)
    }
}
