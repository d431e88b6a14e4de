#include "platform/VideoFrameSink.h"

#include "platform/VideoPicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

namespace {

using PictureGuard = QPointer<VideoPicture>;

QImage toImage(GstSample* sample)
{
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample)))
        return {};
    GstVideoFrame frame;
    if (!gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ))
        return {};
    // The buffer goes back to the pipeline after unmapping, so the image
    // takes a copy.
    QImage image = QImage(static_cast<const uchar*>(frame.data[0]), info.width, info.height,
                          frame.info.stride[0], QImage::Format_RGBX8888)
                       .copy();
    gst_video_frame_unmap(&frame);
    return image;
}

GstFlowReturn onNewSample(GstAppSink* sink, gpointer guardData)
{
    const SampleHandle sample(gst_app_sink_pull_sample(sink));
    if (!sample)
        return GST_FLOW_OK;
    QImage image = toImage(sample.get());
    if (image.isNull())
        return GST_FLOW_OK;
    // Only the GUI thread looks through the guard, so a picture deleted in
    // the meantime is noticed there and the frame dropped.
    const PictureGuard picture = *static_cast<const PictureGuard*>(guardData);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [picture, image = std::move(image)] {
            if (picture)
                picture->showFrame(image);
        },
        Qt::QueuedConnection);
    return GST_FLOW_OK;
}

void deleteGuard(gpointer guardData)
{
    delete static_cast<PictureGuard*>(guardData);
}

} // namespace

ElementHandle makeVideoFrameSink(VideoPicture* picture)
{
    ElementHandle sink = makeElement("appsink");
    if (!sink)
        return sink;
    auto* appSink = reinterpret_cast<GstAppSink*>(sink.get());
    // RGBx bytes are QImage's RGBX8888 on any byte order; playbin converts
    // and scales to it.
    const CapsHandle caps(gst_caps_from_string("video/x-raw,format=RGBx"));
    gst_app_sink_set_caps(appSink, caps.get());
    g_object_set(sink.get(), "qos", TRUE, "enable-last-sample", FALSE, nullptr);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &onNewSample;
    gst_app_sink_set_callbacks(appSink, &callbacks, new PictureGuard(picture), &deleteGuard);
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
