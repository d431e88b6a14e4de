.pragma library

// Motion helpers shared by the scenes. Every value is a pure function of the
// frame, so a scene shows the same picture whenever the program jumps to a
// frame.

// The value of a track of keys at `frame`: keys is a flat list of
// (frame, value) pairs in frame order, eased in and out between neighbours and
// held before the first and after the last.
function at(frame, keys) {
    if (frame <= keys[0])
        return keys[1];
    for (let i = 2; i < keys.length; i += 2) {
        if (frame <= keys[i]) {
            const t = (frame - keys[i - 2]) / (keys[i] - keys[i - 2]);
            const eased = t * t * (3 - 2 * t);
            return keys[i - 1] + (keys[i + 1] - keys[i - 1]) * eased;
        }
    }
    return keys[keys.length - 1];
}

// A nod on the beat: 1 at the downbeat of every `period` frames, back to 0
// halfway through; the head drops fast and comes up slowly.
function nod(frame, period) {
    const p = ((frame % period) + period) % period / period;
    const rise = p < 0.5 ? 1 - p * 2 : 0;
    return rise * rise * (3 - 2 * rise);
}

// A smooth swing from -1 to 1 and back over `period` frames.
function swing(frame, period) {
    return Math.sin(frame * 2 * Math.PI / period);
}

// How high an equaliser band stands at a frame, 0 to 1; bands differ.
function level(frame, band) {
    return 0.5 + 0.3 * Math.sin(frame * 1.1 + band * 1.7) + 0.2 * Math.sin(frame * 0.6 + band * 0.9);
}
