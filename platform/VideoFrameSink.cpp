#include "platform/VideoFrameSink.h"

#include "platform/VideoPicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <gst/app/gstappsink.h>
#include <gst/video/video.h>
#include <memory>
#include <mutex>
#include <utility>

namespace {

void unmapFrame(void* mappedFrame)
{
    auto* frame = static_cast<GstVideoFrame*>(mappedFrame);
    gst_video_frame_unmap(frame);
    delete frame;
}

// The image shows the sample's buffer where it lies: the mapping holds a
// reference to the buffer, and the image unmaps it when its last copy goes.
// The buffer comes from the converter's pool, which makes more while the
// picture holds some, so a frame still on the screen never stalls the video.
QImage toImage(GstSample* sample)
{
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample)))
        return {};
    auto frame = std::make_unique<GstVideoFrame>();
    if (!gst_video_frame_map(frame.get(), &info, gst_sample_get_buffer(sample), GST_MAP_READ))
        return {};
    const auto* pixels = static_cast<const uchar*>(frame->data[0]);
    const int stride = frame->info.stride[0];
    return QImage(pixels, info.width, info.height, stride, QImage::Format_RGBX8888, &unmapFrame,
                  frame.release());
}

// Frames go from the streaming thread to the picture on the GUI thread, the
// newest one waiting. A frame that a newer one replaces before the GUI thread
// comes to it would only have been painted over unseen, and a queue of them
// held a converted picture each: a busy GUI thread made the converter's pool
// grow by a dozen frames.
class FrameHandOver {
public:
    explicit FrameHandOver(VideoPicture* picture) : m_picture(picture) {}

    // True when no frame was waiting: the GUI thread has to be told.
    bool offer(QImage frame)
    {
        const std::lock_guard lock(m_mutex);
        const bool wasEmpty = m_waiting.isNull();
        m_waiting = std::move(frame);
        return wasEmpty;
    }

    QImage take()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_waiting, QImage());
    }

    // Only the GUI thread looks through the guard, so a picture deleted in
    // the meantime is noticed there and the frame dropped.
    void showWaiting()
    {
        const QImage frame = take();
        if (m_picture && !frame.isNull())
            m_picture->showFrame(frame);
    }

private:
    const QPointer<VideoPicture> m_picture;
    std::mutex m_mutex;
    QImage m_waiting;
};

using HandOverHandle = std::shared_ptr<FrameHandOver>;
constexpr char kHandOverKey[] = "djzuzu-frame-hand-over";

GstFlowReturn onNewSample(GstAppSink* sink, gpointer handOverData)
{
    const SampleHandle sample(gst_app_sink_pull_sample(sink));
    if (!sample)
        return GST_FLOW_OK;
    QImage image = toImage(sample.get());
    if (image.isNull())
        return GST_FLOW_OK;
    const HandOverHandle handOver = *static_cast<const HandOverHandle*>(handOverData);
    if (handOver->offer(std::move(image)))
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handOver] { handOver->showWaiting(); },
            Qt::QueuedConnection);
    return GST_FLOW_OK;
}

void deleteHandOver(gpointer handOverData)
{
    delete static_cast<HandOverHandle*>(handOverData);
}

} // namespace

ElementHandle makeVideoFrameSink(VideoPicture* picture)
{
    ElementHandle sink = makeElement("appsink");
    if (!sink)
        return sink;
    auto* appSink = reinterpret_cast<GstAppSink*>(sink.get());
    // RGBx bytes are QImage's RGBX8888 on any byte order; playbin converts
    // and scales to it, and to square pixels, so that the frame's own size
    // is the shape the picture keeps.
    const CapsHandle caps(gst_caps_from_string("video/x-raw,format=RGBx,pixel-aspect-ratio=1/1"));
    gst_app_sink_set_caps(appSink, caps.get());
    g_object_set(sink.get(), "qos", TRUE, "enable-last-sample", FALSE, nullptr);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &onNewSample;
    auto handOver = std::make_shared<FrameHandOver>(picture);
    g_object_set_data(G_OBJECT(sink.get()), kHandOverKey, handOver.get());
    gst_app_sink_set_callbacks(appSink, &callbacks, new HandOverHandle(std::move(handOver)),
                               &deleteHandOver);
    return sink;
}

void showPrerollFrame(GstElement* sink, VideoPicture& picture)
{
    const SampleHandle sample(
        gst_app_sink_try_pull_preroll(reinterpret_cast<GstAppSink*>(sink), 0));
    if (!sample)
        return;
    const QImage image = toImage(sample.get());
    if (!image.isNull())
        picture.showFrame(image);
}

void dropWaitingFrame(GstElement* sink)
{
    if (auto* handOver =
            static_cast<FrameHandOver*>(g_object_get_data(G_OBJECT(sink), kHandOverKey)))
        handOver->take();
}
