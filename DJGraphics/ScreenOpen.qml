import QtQuick
import "keys.js" as K

// The screen opens for a video: the shutter rolls up and stays up from frame
// 18 on, where the program puts the video over it.
ClubScreen {
    id: root
    totalFrames: 28
    shutter: K.at(frame, [0, 1, 3, 1, 18, 0])

    VideoWaiting { frame: root.frame }
}
