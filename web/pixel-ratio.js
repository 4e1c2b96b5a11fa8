// The page's drawing buffer has at most two pixels per CSS pixel (a JavaScript library of the web build,
// standing in for Emscripten's own emscripten_get_device_pixel_ratio, which SDL asks when it sizes a
// high-DPI window's canvas). A phone of three device pixels per CSS pixel would have the game draw
// 1170 x 2532 pixels a frame on a 390 x 844 screen, more than twice the pixels of two (780 x 1688, still
// above the game's own 720 x 1280 picture): measured in headless Chromium at 4x CPU throttling, three
// held 60 frames a second at the median only, with one frame in five over 33 ms and 11 MiB more wasm
// memory for the shapes drawn at that size; two held 60 at the 99th percentile (bench/measure-web.mjs).
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio == "number" && devicePixelRatio) || 1.0;
    return Math.min(ratio, 2.0);
  },
});
