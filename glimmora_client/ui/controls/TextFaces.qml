// The face of the texts that Cinzel cannot show as written: Cinzel has capitals only (its lower
// case are small capitals), so names and running text are set in a face with both cases, the one
// that already supplies the Chinese labels (Debian's Noto Sans CJK; on Windows the font setup
// substitutes Microsoft YaHei for it).
pragma Singleton
import QtQuick

QtObject {
    readonly property string reading: "Noto Sans CJK SC"
}
