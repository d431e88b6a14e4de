#pragma once

#include <optional>

// The length of the first stream of the file at uri, found by reading its
// frames without decoding them: for files whose container carries no length
// (raw ADTS AAC), which players otherwise only estimate after seconds of play.
std::optional<double> scanStreamLength(const char* uri);
