#include "platform/GstStartUp.h"

#include "platform/GstHandles.h"
#include "platform/MallocArenas.h"

#include <mutex>

namespace {

// MPEG audio (MP3, and MP2 in videos) decodes as well with mpg123 as with
// libav, whose decoder ties with it in rank and wins on its name. Loading
// libav maps libavcodec, libavfilter and all their libraries into the
// program, some 30 MB of resident memory, and costs more CPU a track; with
// mpg123 preferred, a party of MP3s never loads it (videos still need it for
// their pictures).
void preferMpg123()
{
    const std::unique_ptr<GstPluginFeature, GstObjectUnref> mpg123(
        gst_registry_lookup_feature(gst_registry_get(), "mpg123audiodec"));
    const std::unique_ptr<GstPluginFeature, GstObjectUnref> libav(
        gst_registry_lookup_feature(gst_registry_get(), "avdec_mp3"));
    if (!mpg123 || !libav)
        return;
    const guint libavRank = gst_plugin_feature_get_rank(libav.get());
    if (gst_plugin_feature_get_rank(mpg123.get()) <= libavRank)
        gst_plugin_feature_set_rank(mpg123.get(), libavRank + 1);
}

} // namespace

void startGstreamer()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Tests and benchmarks play without the program's main.
        shareMallocArenas();
        gst_init(nullptr, nullptr);
        preferMpg123();
    });
}
