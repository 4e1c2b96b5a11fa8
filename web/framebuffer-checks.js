// SDL asks WebGL whether a framebuffer is complete every time the game draws into a texture
// (SDL_SetRenderTarget: bind the framebuffer, attach the texture, check). In a browser that question is
// a round trip to the GPU process that waits for every draw sent before it, so each change of target
// stalls the frame until the GPU has caught up: in a CPU profile of a round at 6x throttling (headless
// Chromium, bench/measure-web.mjs --cpu-profile) checkFramebufferStatus was most of the time of the
// frames over 33 ms. A framebuffer with one texture at its colour attachment, the only kind SDL makes,
// stays complete for that texture's life (SDL never changes a texture's size or format), so the answer
// is asked of WebGL once for each framebuffer and texture and kept (a JavaScript library of the web
// build, standing in for Emscripten's own three functions). Emscripten never reuses a name, so an
// answer kept for a deleted texture is never asked for again.
mergeInto(LibraryManager.library, {
  // Written into the page as a literal: plain objects only.
  $tumbletonFramebuffers: { bound: 0, attached: {}, complete: {} },

  glBindFramebuffer__sig: "vii",
  glBindFramebuffer__deps: ["$GL", "$tumbletonFramebuffers"],
  glBindFramebuffer: function (target, framebuffer) {
    tumbletonFramebuffers.bound = framebuffer;
    GLctx.bindFramebuffer(target, framebuffer ? GL.framebuffers[framebuffer] : null);
  },
  emscripten_glBindFramebuffer: "glBindFramebuffer",

  glFramebufferTexture2D__sig: "viiiii",
  glFramebufferTexture2D__deps: ["$GL", "$tumbletonFramebuffers"],
  glFramebufferTexture2D: function (target, attachment, textarget, texture, level) {
    // 0x8CE0: the colour attachment; what is attached elsewhere is not kept, and the answer not trusted.
    const kept = tumbletonFramebuffers.attached;
    kept[tumbletonFramebuffers.bound] = attachment == 0x8ce0 && level == 0 ? texture : -1;
    GLctx.framebufferTexture2D(target, attachment, textarget, GL.textures[texture], level);
  },
  emscripten_glFramebufferTexture2D: "glFramebufferTexture2D",

  glCheckFramebufferStatus__sig: "ii",
  glCheckFramebufferStatus__deps: ["$tumbletonFramebuffers"],
  glCheckFramebufferStatus: function (target) {
    const framebuffers = tumbletonFramebuffers;
    const texture = framebuffers.attached[framebuffers.bound];
    const key = framebuffers.bound + " " + texture;
    if (framebuffers.bound && texture > 0 && framebuffers.complete[key]) return 0x8cd5;  // complete
    const status = GLctx.checkFramebufferStatus(target);
    if (status == 0x8cd5 && framebuffers.bound && texture > 0) framebuffers.complete[key] = true;
    return status;
  },
  emscripten_glCheckFramebufferStatus: "glCheckFramebufferStatus",
});
