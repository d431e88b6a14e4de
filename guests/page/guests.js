// The guests' page: what plays, what is next, and asking for a song. Every
// name from the party is shown as text, never as markup.
"use strict";

(() => {
  const NAME_KEY = "djzuzu.guestName";
  const CODE_KEY = "djzuzu.partyCode";
  const $ = (id) => document.getElementById(id);

  let state = null;
  let stateAt = 0;
  let genre = "";
  let searchTimer = 0;
  let messageTimer = 0;
  let pendingTrack = null;

  const stored = (key) => { try { return localStorage.getItem(key) || ""; } catch (e) { return ""; } };
  const store = (key, value) => { try { localStorage.setItem(key, value); } catch (e) { /* private mode */ } };
  const myName = () => stored(NAME_KEY);
  const sameName = (a, b) => a.toLocaleLowerCase() === b.toLocaleLowerCase();

  function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  function ordinal(n) {
    const tens = n % 100;
    if (tens >= 11 && tens <= 13) return n + "th";
    return n + (["th", "st", "nd", "rd"][n % 10] || "th");
  }

  function whereItSits(place) {
    return place === 1 ? "Next up!" : ordinal(place) + " in line";
  }

  function clock(seconds) {
    if (!isFinite(seconds) || seconds <= 0) return "0:00";
    const whole = Math.floor(seconds);
    return Math.floor(whole / 60) + ":" + String(whole % 60).padStart(2, "0");
  }

  function showMessage(text, good) {
    const box = $("message");
    box.textContent = text;
    box.classList.toggle("good", !!good);
    box.hidden = false;
    clearTimeout(messageTimer);
    messageTimer = setTimeout(() => { box.hidden = true; }, 5000);
  }

  // Track rows: the song, its artist and who asked; a place or a button.
  function trackRow(entry, mine) {
    const row = element("li", mine ? "yours" : "");
    if (entry.place !== undefined) row.append(element("span", "place", String(entry.place)));
    const names = element("span", "names");
    const song = element("span", "song", entry.title || "Untitled");
    if (entry.video) song.append(element("span", "badge", "video"));
    names.append(song, element("span", "by", entry.artist));
    if (entry.guest) names.append(element("span", "asked", mine ? "Your request" : "Asked for by " + entry.guest));
    row.append(names);
    return row;
  }

  function showNowPlaying() {
    const now = state && state.nowPlaying;
    const has = !!(now && (now.title || now.artist));
    $("now-none").hidden = has;
    $("now-track").hidden = !has;
    if (!has) return;
    $("now-title").textContent = now.title;
    $("now-artist").textContent = now.artist;
    $("now-genre").textContent = now.genre;
    $("now-video").hidden = !now.video;
    showProgress();
  }

  function showProgress() {
    const now = state && state.nowPlaying;
    if (!now || !(now.length > 0)) {
      $("now-bar").style.width = "0";
      $("now-position").textContent = "";
      $("now-length").textContent = "";
      return;
    }
    const played = now.playing ? (Date.now() - stateAt) / 1000 : 0;
    const position = Math.min(now.length, now.position + played);
    const percent = Math.round((100 * position) / now.length);
    $("now-bar").style.width = percent + "%";
    $("now-bar").parentElement.setAttribute("aria-valuenow", String(percent));
    $("now-position").textContent = clock(position);
    $("now-length").textContent = clock(now.length);
  }

  function showQueue() {
    const name = myName();
    const next = $("next-list");
    next.replaceChildren(...state.upNext.map((entry) => trackRow(entry, !!name && sameName(entry.guest, name))));
    $("next-none").hidden = state.upNext.length > 0;

    const mine = state.requests.filter((entry) => name && sameName(entry.guest, name));
    const list = $("mine-list");
    list.replaceChildren(...mine.map((entry) => {
      const row = trackRow(entry, true);
      row.append(element("span", "where", whereItSits(entry.place)));
      return row;
    }));
    $("mine").hidden = mine.length === 0;
    $("paused").hidden = !state.paused;
    for (const button of document.querySelectorAll("button.ask")) {
      button.disabled = state.paused || button.textContent === "Waiting";
    }
  }

  function takeState(next) {
    const before = state;
    state = next;
    stateAt = Date.now();
    showNowPlaying();
    showQueue();
    tellWhatPlays(before);
  }

  // A guest's song that started playing is worth a word.
  function tellWhatPlays(before) {
    const name = myName();
    if (!before || !name) return;
    const wasMine = before.requests.filter((entry) => sameName(entry.guest, name));
    const stillWaiting = (entry) => state.requests.some((other) => sameName(other.guest, name) && other.title === entry.title && other.artist === entry.artist);
    const now = state.nowPlaying;
    for (const entry of wasMine) {
      if (!stillWaiting(entry) && now && now.title === entry.title && now.artist === entry.artist) {
        showMessage("Your song is playing now: " + entry.title, true);
      }
    }
  }

  async function fetchState() {
    try {
      const answer = await fetch("/api/state", { cache: "no-store" });
      if (answer.ok) takeState(await answer.json());
    } catch (e) { /* the next try comes soon */ }
  }

  // Live updates over a WebSocket; while it is down the state is polled.
  let pollTimer = 0;
  function connectLive() {
    let socket;
    try {
      socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") + location.host + "/api/live");
    } catch (e) {
      startPolling();
      return;
    }
    socket.onmessage = (event) => {
      try { takeState(JSON.parse(event.data)); } catch (e) { /* ignore a broken frame */ }
    };
    socket.onopen = () => { clearInterval(pollTimer); pollTimer = 0; };
    socket.onclose = () => {
      startPolling();
      setTimeout(connectLive, 5000);
    };
  }
  function startPolling() {
    if (!pollTimer) pollTimer = setInterval(fetchState, 1000);
  }

  function showGenres(genres) {
    const box = $("genres");
    if (box.childElementCount === genres.length + 1) return;
    const chip = (label, value) => {
      const button = element("button", "", label);
      button.type = "button";
      button.setAttribute("aria-pressed", String(value === genre));
      button.addEventListener("click", () => {
        genre = value;
        for (const other of box.children) other.setAttribute("aria-pressed", String(other === button));
        search();
      });
      return button;
    };
    box.replaceChildren(chip("All", ""), ...genres.map((name) => chip(name, name)));
  }

  async function search() {
    const words = $("search").value.trim();
    const query = new URLSearchParams({ q: words, genre });
    try {
      const answer = await fetch("/api/tracks?" + query.toString(), { cache: "no-store" });
      if (!answer.ok) return;
      const found = await answer.json();
      if ($("search").value.trim() !== words) return;
      showGenres(found.genres);
      const list = $("results");
      list.replaceChildren(...found.tracks.map((track) => {
        const row = trackRow(track, false);
        const ask = element("button", "ask", track.waiting ? "Waiting" : "Request");
        ask.type = "button";
        ask.disabled = track.waiting || !!(state && state.paused);
        ask.setAttribute("aria-label", "Request " + track.title + " by " + track.artist);
        ask.addEventListener("click", () => request(track, ask));
        row.append(ask);
        return row;
      }));
      $("results-none").hidden = found.tracks.length > 0;
      $("results-more").hidden = !found.more;
    } catch (e) { /* shown again at the next keystroke */ }
  }

  async function request(track, button) {
    if (!myName() || !stored(CODE_KEY)) {
      pendingTrack = track;
      askToJoin();
      return;
    }
    if (button) button.disabled = true;
    try {
      const answer = await fetch("/api/requests", {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ code: stored(CODE_KEY), track: track.id, name: myName() }),
      });
      const said = await answer.json().catch(() => ({}));
      if (answer.ok) {
        showMessage("\u201c" + track.title + "\u201d is " + (said.place === 1 ? "next up!" : ordinal(said.place) + " in line."), true);
        fetchState();
        search();
      } else if (said.error === "wrong-code") {
        store(CODE_KEY, "");
        pendingTrack = track;
        askToJoin(said.message);
      } else {
        showMessage(said.message || "That did not work. Please try again.");
      }
    } catch (e) {
      showMessage("The party cannot be reached. Are you on its Wi-Fi?");
    } finally {
      if (button && button.isConnected) button.disabled = !!(state && state.paused) || button.textContent === "Waiting";
    }
  }

  function askToJoin(problem) {
    $("join-name").value = myName();
    $("join-code").value = stored(CODE_KEY);
    $("join-problem").textContent = problem || "";
    $("join-problem").hidden = !problem;
    $("join").hidden = false;
    (myName() ? $("join-code") : $("join-name")).focus();
  }

  function joined(event) {
    event.preventDefault();
    const name = $("join-name").value.replace(/[\u0000-\u001f\u007f]/g, "").trim();
    const code = $("join-code").value.trim();
    if (!name) return showProblem("Please tell us your name.");
    if (!/^[0-9]{4}$/.test(code)) return showProblem("The party code is four digits: look at the stage.");
    store(NAME_KEY, name);
    store(CODE_KEY, code);
    $("join").hidden = true;
    showWho();
    if (state) showQueue();
    if (pendingTrack) {
      const track = pendingTrack;
      pendingTrack = null;
      request(track, null);
    }
  }
  function showProblem(text) {
    $("join-problem").textContent = text;
    $("join-problem").hidden = false;
  }

  function showWho() {
    const who = $("who");
    who.hidden = !myName();
    who.textContent = myName();
    who.setAttribute("aria-label", "You are " + myName() + ": change");
  }

  // The stage's QR code brings the code along; it leaves the address bar at once.
  function takeCodeFromLink() {
    const match = /(?:^#|&)code=([0-9]{4})(?:&|$)/.exec(location.hash);
    if (match) store(CODE_KEY, match[1]);
    if (location.hash) history.replaceState(null, "", location.pathname);
  }

  function start() {
    takeCodeFromLink();
    $("join-form").addEventListener("submit", joined);
    $("who").addEventListener("click", () => askToJoin());
    $("search").addEventListener("input", () => {
      clearTimeout(searchTimer);
      searchTimer = setTimeout(search, 200);
    });
    showWho();
    if (!myName() || !stored(CODE_KEY)) askToJoin();
    fetchState();
    connectLive();
    search();
    setInterval(showProgress, 1000);
  }

  start();
})();
