// The guests' page in headless Chromium at a phone's size: a first visit
// enters a name and the party code, searches, requests a song and sees it in
// the queue as theirs; another guest's request and a name made of markup
// arrive live, as text. Screenshots go to the folder given.
//
//   node guest_page.test.mjs PARTY-PROGRAM SHOTS-FOLDER
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import assert from "node:assert/strict";
import { createInterface } from "node:readline";
import puppeteer from "puppeteer-core";

const SKIPPED = 77;
const [partyProgram, shots] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const wait = { timeout: 15000 };

function startParty() {
  const party = spawn(partyProgram, [], { stdio: ["pipe", "pipe", "inherit"] });
  const firstLine = new Promise((resolve, reject) => {
    createInterface({ input: party.stdout }).once("line", resolve);
    party.once("exit", (code) => reject(new Error("the party ended: " + code)));
  });
  return { party, firstLine };
}

async function launchChromium(profile) {
  try {
    return await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      userDataDir: profile,
      args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    });
  } catch (error) {
    console.log("SKIP: Chromium cannot start here: " + error.message.split("\n")[0]);
    process.exit(SKIPPED);
  }
}

async function textsOf(page, selector) {
  return page.$$eval(selector, (found) => found.map((element) => element.textContent));
}

async function main() {
  mkdirSync(shots, { recursive: true });
  const { party, firstLine } = startParty();
  const profile = mkdtempSync(join(tmpdir(), "djzuzu-chromium-"));
  let browser;
  try {
    const [address, code] = (await firstLine).split(" ");
    browser = await launchChromium(profile);
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    page.on("console", (message) => { if (message.type() === "error") problems.push(message.text()); });

    await page.goto(address + "/", { waitUntil: "load" });
    await page.waitForSelector("#join:not([hidden])", wait);
    await page.screenshot({ path: join(shots, "guest-page-welcome.png") });
    await page.type("#join-name", "Sam");
    await page.type("#join-code", code);
    await page.click("#join-form button[type=submit]");
    await page.waitForSelector("#join", { hidden: true, ...wait });
    await page.waitForFunction(() => document.querySelector("#now-title").textContent !== "", wait);

    await page.type("#search", "midnight");
    await page.waitForFunction(() => {
      const titles = [...document.querySelectorAll("#results .song")].map((song) => song.textContent);
      return titles.length === 1 && titles[0] === "Midnight Groove";
    }, wait);
    await page.click("#results button.ask");
    await page.waitForFunction(() => /in line|next up/i.test(document.querySelector("#message").textContent), wait);
    await page.waitForSelector("#mine:not([hidden])", wait);
    const mine = await textsOf(page, "#mine-list li");
    assert.equal(mine.length, 1);
    assert.match(mine[0], /Midnight Groove/);
    assert.match(mine[0], /(\d+(st|nd|rd|th) in line|Next up!)/);
    const marked = await textsOf(page, "#next-list li.yours");
    assert.ok(marked.some((row) => /Midnight Groove/.test(row) && /Your request/.test(row)), marked.join(" | "));

    // Another guest asks from elsewhere; the page hears of it without reloading.
    const tracks = await (await fetch(address + "/api/tracks?q=tides")).json();
    const markup = "<b>Kim</b><img src=x>";
    const asked = await fetch(address + "/api/requests", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ code, track: tracks.tracks[0].id, name: markup }),
    });
    assert.equal(asked.status, 201);
    await page.waitForFunction((name) => [...document.querySelectorAll("#next-list .asked")]
      .some((asker) => asker.textContent === "Asked for by " + name), wait, markup);
    assert.equal(await page.$$eval("#next-list b, #next-list img", (found) => found.length), 0);

    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: join(shots, "guest-page.png") });
    await page.click("#search", { clickCount: 3 });
    await page.keyboard.press("Backspace");
    await page.waitForFunction(() => document.querySelectorAll("#results li").length > 3, wait);
    await page.screenshot({ path: join(shots, "guest-page-all.png"), fullPage: true });
    assert.deepEqual(problems, [], "the page logged errors: " + problems.join(" | "));
    console.log("guest page: joined, searched, requested and followed the queue");
  } finally {
    if (browser) await browser.close();
    party.stdin.end();
    rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
