#pragma once

#include <gst/gst.h>

#include <memory>

// Owning handles for the GStreamer and GLib references the decks hold, so
// that every reference is released exactly once whatever path a call takes.

struct GstObjectUnref {
    void operator()(gpointer object) const { gst_object_unref(object); }
};
struct GstMessageUnref {
    void operator()(GstMessage* message) const { gst_message_unref(message); }
};
struct GstSampleUnref {
    void operator()(GstSample* sample) const { gst_sample_unref(sample); }
};
struct GstCapsUnref {
    void operator()(GstCaps* caps) const { gst_caps_unref(caps); }
};
struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct GFree {
    void operator()(gchar* text) const { g_free(text); }
};

using ElementHandle = std::unique_ptr<GstElement, GstObjectUnref>;
using BusHandle = std::unique_ptr<GstBus, GstObjectUnref>;
using PadHandle = std::unique_ptr<GstPad, GstObjectUnref>;
using MessageHandle = std::unique_ptr<GstMessage, GstMessageUnref>;
using SampleHandle = std::unique_ptr<GstSample, GstSampleUnref>;
using CapsHandle = std::unique_ptr<GstCaps, GstCapsUnref>;
using ErrorHandle = std::unique_ptr<GError, GErrorFree>;
using GStringHandle = std::unique_ptr<gchar, GFree>;

// A new element from the named factory, or null when the plugin is missing.
// The floating reference is sunk so that the handle owns it.
inline ElementHandle makeElement(const char* factory)
{
    GstElement* element = gst_element_factory_make(factory, nullptr);
    return ElementHandle(element ? static_cast<GstElement*>(gst_object_ref_sink(element))
                                 : nullptr);
}
