#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of the controller's image buttons. A picture named after its
// image ("playImageLit.png") in the graphics folder is used when there is one;
// otherwise a round glowing button with the button's sign is drawn.
namespace ButtonPictures {

enum class Sign { None, Play, Pause, Stop, Next, Rewind, Mute, Maximise, Stage, Slider };

QPixmap button(const QString& graphicsFolder, const QString& name, QSize size, Sign sign,
               bool highlighted);
// The dark plate behind the buttons.
QPixmap plate(const QString& graphicsFolder, const QString& name, QSize size);

} // namespace ButtonPictures
