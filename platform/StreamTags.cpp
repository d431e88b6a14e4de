#include "platform/StreamTags.h"

#include "platform/GstHandles.h"
#include "platform/GstStartUp.h"

#include <QUrl>
#include <gst/pbutils/pbutils.h>

namespace {

// The reading runs in the background, where a busy machine may take long to
// open a file; this only keeps a file that never answers from holding it up.
constexpr GstClockTime kDiscoveryTimeout = 60 * GST_SECOND;

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using DiscovererHandle = std::unique_ptr<GstDiscoverer, GObjectUnref>;
using InfoHandle = std::unique_ptr<GstDiscovererInfo, GObjectUnref>;
using StreamInfoHandle = std::unique_ptr<GstDiscovererStreamInfo, GObjectUnref>;

QString tagText(const GstTagList* tags, const char* tag)
{
    gchar* value = nullptr;
    if (!tags || !gst_tag_list_get_string(tags, tag, &value))
        return QString();
    const GStringHandle owned(value);
    return QString::fromUtf8(value).trimmed();
}

// Fills in what is still missing from one list of tags.
void takeFrom(const GstTagList* tags, TrackTags& found)
{
    if (found.title.isEmpty())
        found.title = tagText(tags, GST_TAG_TITLE);
    if (found.artist.isEmpty())
        found.artist = tagText(tags, GST_TAG_ARTIST);
}

} // namespace

std::optional<TrackTags> readStreamTags(const QString& path)
{
    startGstreamer();
    GError* error = nullptr;
    const DiscovererHandle discoverer(gst_discoverer_new(kDiscoveryTimeout, &error));
    const ErrorHandle discovererError(error);
    if (!discoverer)
        return std::nullopt;
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    error = nullptr;
    const InfoHandle info(gst_discoverer_discover_uri(discoverer.get(), uri.constData(), &error));
    const ErrorHandle discoveryError(error);
    // A stream without its decoder still shows its container's tags.
    if (!info || (gst_discoverer_info_get_result(info.get()) != GST_DISCOVERER_OK &&
                  gst_discoverer_info_get_result(info.get()) != GST_DISCOVERER_MISSING_PLUGINS))
        return std::nullopt;
    TrackTags tags;
    const StreamInfoHandle top(gst_discoverer_info_get_stream_info(info.get()));
    if (top && GST_IS_DISCOVERER_CONTAINER_INFO(top.get()))
        takeFrom(gst_discoverer_container_info_get_tags(GST_DISCOVERER_CONTAINER_INFO(top.get())),
                 tags);
    GList* streams = gst_discoverer_info_get_stream_list(info.get());
    for (GList* stream = streams; stream; stream = stream->next)
        takeFrom(gst_discoverer_stream_info_get_tags(GST_DISCOVERER_STREAM_INFO(stream->data)),
                 tags);
    gst_discoverer_stream_info_list_free(streams);
    return tags;
}
