// Fifty guests' phones on one party for a while, all from the loopback but
// each from an address of its own (127.0.1.N): each keeps a live connection,
// polls the state every second, searches now and then and asks for a song
// once in a while. Prints how long every answer took.
//
//   node bench/guest_load.mjs ADDRESS CODE SECONDS [GUESTS]
import http from "node:http";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const require = createRequire(join(dirname(fileURLToPath(import.meta.url)), "../tests/browser/package.json"));
const WebSocket = require("ws");

const [address, code, secondsText, guestsText] = process.argv.slice(2);
const seconds = Number(secondsText);
const guestCount = Number(guestsText || 50);
const { hostname, port } = new URL(address);
const words = ["band", "track", "1", "2", "3", ""];

const timings = [];
const statuses = new Map();
let liveMessages = 0;
let failures = 0;
const began = Date.now();
const slow = [];

function call(from, method, path, body) {
  return new Promise((resolve) => {
    const started = process.hrtime.bigint();
    const request = http.request({ hostname, port, method, path, localAddress: from, agent: false,
      headers: body ? { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(body) } : {} },
    (answer) => {
      answer.resume();
      answer.on("end", () => {
        const took = Number(process.hrtime.bigint() - started) / 1e6;
        timings.push(took);
        if (took > 200) slow.push(((Date.now() - began) / 1000).toFixed(1));
        statuses.set(answer.statusCode, (statuses.get(answer.statusCode) || 0) + 1);
        resolve(answer.statusCode);
      });
    });
    request.on("error", () => { failures += 1; resolve(0); });
    request.end(body);
  });
}

async function guest(index, until) {
  const from = "127.0.1." + (index + 1);
  const live = new WebSocket(`ws://${hostname}:${port}/api/live`, { localAddress: from });
  live.on("message", () => { liveMessages += 1; });
  live.on("error", () => { failures += 1; });
  let tracks = [];
  for (let second = 0; Date.now() < until; second += 1) {
    const next = Date.now() + 1000;
    await call(from, "GET", "/api/state");
    if (second % 5 === index % 5) {
      const query = encodeURIComponent(words[(index + second) % words.length]);
      await new Promise((resolve) => {
        http.get({ hostname, port, path: "/api/tracks?q=" + query, localAddress: from, agent: false }, (answer) => {
          let text = "";
          answer.on("data", (chunk) => { text += chunk; });
          answer.on("end", () => { try { tracks = JSON.parse(text).tracks || tracks; } catch (e) { /* kept */ } resolve(); });
        }).on("error", () => { failures += 1; resolve(); });
      });
    }
    if (second % 20 === index % 20 && tracks.length) {
      const track = tracks[(index + second) % tracks.length];
      await call(from, "POST", "/api/requests", JSON.stringify({ code, track: track.id, name: "Guest " + index }));
    }
    await new Promise((resolve) => setTimeout(resolve, Math.max(0, next - Date.now())));
  }
  live.close();
}

const until = Date.now() + seconds * 1000;
await Promise.all(Array.from({ length: guestCount }, (_, index) => guest(index, until)));
timings.sort((a, b) => a - b);
const at = (fraction) => timings[Math.min(timings.length - 1, Math.floor(fraction * (timings.length - 1)))] || 0;
console.log(`${guestCount} guests for ${seconds} s: ${timings.length} answers, ${liveMessages} live updates, ${failures} failed connections`);
console.log("statuses: " + [...statuses].map(([status, count]) => `${status} x${count}`).join(", "));
if (slow.length) console.log("answers over 200 ms, seconds into the run: " + [...new Set(slow)].join(" "));
console.log(`| answer time, median | ${at(0.5).toFixed(2)} | ms |`);
console.log(`| answer time, 99th percentile (target < 200) | ${at(0.99).toFixed(2)} | ms |`);
console.log(`| answer time, slowest | ${at(1).toFixed(2)} | ms |`);
