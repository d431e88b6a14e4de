import QtQuick
import "keys.js" as K

// The screen closes after a video: the shutter rolls down and stays down from
// frame 18 on.
ClubScreen {
    id: root
    totalFrames: 28
    shutter: K.at(frame, [0, 0, 3, 0, 18, 1])

    VideoWaiting { frame: root.frame }
}
