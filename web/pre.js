// Runs inside plumtrel.js before the module starts (linked with --pre-js).
//
// The data folder lives on IDBFS at /data: it is loaded from the browser's storage before
// main() runs, so the game reads its saves at once, and copied back after each frame in which
// the game saved (the module calls Module.plumtrelSaveData, one copy at a time, and is told
// through _plumtrelDataSaved when it has ended).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.PLUMTREL_DATA_DIR = '/data';
  ENV.PLUMTREL_ASSETS_DIR = '/assets';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('plumtrel-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('plumtrel: saved data could not be loaded', error);
    removeRunDependency('plumtrel-data');
  });
});

// One tab at a time saves: the first holds the Web Lock "plumtrel-saves" while it lives; a
// later tab finds it taken, says so on the page and plays without saving (the game reads
// PLUMTREL_DATA_IN_USE and writes nothing to its copy of the storage). A reloaded page waits
// a moment for the lock, which the page it replaces gives up as it goes.
Module.preRun.push(function () {
  if (!navigator.locks) return;
  addRunDependency('plumtrel-lock');
  var decided = false;
  function decide(held) {
    if (decided) return;
    decided = true;
    if (!held) {
      ENV.PLUMTREL_DATA_IN_USE = '1';
      var note = document.createElement('p');
      note.id = 'plumtrel-open-elsewhere';
      note.textContent = 'Plumtrel is open in another tab: this one plays without saving.';
      note.style.cssText = 'position:fixed;top:0;left:0;right:0;margin:0;padding:8px;' +
        'background:#b3261e;color:#fff;font:16px sans-serif;text-align:center;z-index:10';
      (document.body || document.documentElement).appendChild(note);
    }
    removeRunDependency('plumtrel-lock');
  }
  var waitAMoment = typeof AbortSignal.timeout === 'function';
  var options = waitAMoment ? { signal: AbortSignal.timeout(1500) } : { ifAvailable: true };
  navigator.locks.request('plumtrel-saves', options, function (lock) {
    decide(lock !== null);
    if (lock) return new Promise(function () {});  // held until the tab closes
  }).catch(function (error) {
    // The moment passed with the lock held elsewhere; a page that may not use locks saves.
    decide(error.name !== 'TimeoutError' && error.name !== 'AbortError');
  });
});

Module.plumtrelSavesStored = 0;  // copies that reached the storage, for tests to wait on
Module.plumtrelSaveData = function () {
  FS.syncfs(false, function (error) {
    if (error) console.error('plumtrel: saves could not be stored', error);
    else Module.plumtrelSavesStored++;
    Module._plumtrelDataSaved(error ? 0 : 1);
  });
};

// The page may choose the level and the seed (?level=3&seed=7); nothing else reaches the
// command line.
(function () {
  var query = new URLSearchParams(window.location.search);
  var args = [];
  ['level', 'seed'].forEach(function (name) {
    var value = query.get(name);
    if (value !== null && /^[0-9]{1,10}$/.test(value)) args.push('--' + name, value);
  });
  Module.arguments = args;
})();
