// One section of the rules page: a heading, the text, and beside it the game's own pieces that
// show what the text says.
import QtQuick
import Glimmora

Item {
    id: section

    property string title
    property string body
    // The pieces drawn to the right of the text.
    property Component illustration

    implicitHeight: Math.max(texts.implicitHeight, pictures.height) + 25

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: pictures.left
        anchors.rightMargin: 24
        spacing: 8

        Text {
            width: parent.width
            text: section.title
            color: GlimmoraColors.amber
            font.pixelSize: 17
            font.bold: true
            font.letterSpacing: 1
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: section.body
            color: Qt.rgba(1, 1, 1, 0.88)
            // Running text reads in both cases; the heading keeps the theme's capitals.
            font.family: TextFaces.reading
            font.pixelSize: 15
            lineHeight: 1.2
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
        }
    }
    Loader {
        id: pictures
        anchors.right: parent.right
        anchors.verticalCenter: texts.verticalCenter
        sourceComponent: section.illustration
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Qt.rgba(1, 1, 1, 0.1)
    }
}
