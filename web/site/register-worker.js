// Registers the service worker that lets the game start with no network (service-worker.js).
// A page the worker served asks the host for a newer build when it opens and when it goes out of
// sight (browsers otherwise look on their own schedule). A newer build's worker waits until this
// page's game has started, when every file the page needs is loaded, and is then told to take
// over: the next reload plays the new build, and no page gets files of two builds. Loaded after
// the page defines Module.
(function () {
  if (!("serviceWorker" in navigator)) return;
  var started = false;
  var registration = null;

  function letTheNewBuildTakeOver() {
    if (started && registration && registration.waiting) registration.waiting.postMessage("take-over");
  }

  function lookForANewBuild() {
    if (registration && navigator.serviceWorker.controller && navigator.onLine) registration.update().catch(function () {});
  }

  Module.postRun = [].concat(Module.postRun || [], function () {
    started = true;
    letTheNewBuildTakeOver();
  });
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") lookForANewBuild();
  });

  navigator.serviceWorker.register("service-worker.js").then(function (registered) {
    registration = registered;
    registered.addEventListener("updatefound", function () {
      var worker = registered.installing;
      worker.addEventListener("statechange", function () {
        if (worker.state === "installed") letTheNewBuildTakeOver();
      });
    });
    lookForANewBuild();
    letTheNewBuildTakeOver();
  }).catch(function (error) {
    console.error("service worker: " + error);
  });
})();
