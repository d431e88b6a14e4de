import QtQuick

// The screen closed, as the stage shows it at start-up (standing still on its
// first frame); played, its lights chase.
ClubScreen {
    totalFrames: 12
    shutter: 1
}
