// Serves the web build on this machine only: node web/serve.mjs FOLDER [PORT]
// (scripts/web --serve starts it; the browser test uses it too). Port 0 picks a free port; the address
// in use is printed as the first line, "serving http://127.0.0.1:PORT/".
//
// As a web server should serve the page: every answer has an ETag (the file's size and time) and a
// Last-Modified, and is to be revalidated before use (Cache-Control: no-cache), so a reload of an
// unchanged page costs only 304s; a file compressed ahead by the build (.br, .gz beside it) is sent as
// it is to a browser that takes it (brotli first), and compressed on the way otherwise.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";
import { createGzip } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".webmanifest": "application/manifest+json",
};

function fileStats(file) {
  try {
    const stats = statSync(file);
    return stats.isFile() ? stats : null;
  } catch {
    return null;
  }
}

// The encodings a request accepts, by name ("br", "gzip"), a q of 0 meaning refused.
function accepted(header = "") {
  const names = new Set();
  for (const part of header.split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) names.add(name);
  }
  return names;
}

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith("/")) path += "tumbleton.html";
    const file = normalize(join(root, path));
    const stats = file.startsWith(root + sep) ? fileStats(file) : null;
    if (!stats) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    const encodings = accepted(request.headers["accept-encoding"]);
    // A file compressed ahead counts only when it is at least as new as the file itself.
    const ahead = [["br", ".br"], ["gzip", ".gz"]].map(([name, ext]) => ({ name, file: file + ext, stats: fileStats(file + ext) }))
      .find((a) => encodings.has(a.name) && a.stats && a.stats.mtimeMs >= stats.mtimeMs);
    const onTheWay = !ahead && encodings.has("gzip");
    const encoding = ahead ? ahead.name : onTheWay ? "gzip" : "identity";
    // One tag per file and encoding: the same file sent brotli and gzip are different bodies.
    const etag = `"${stats.size.toString(16)}-${Math.floor(stats.mtimeMs).toString(16)}-${encoding}"`;
    const headers = {
      "Content-Type": types[extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache",
      ETag: etag,
      "Last-Modified": stats.mtime.toUTCString(),
      Vary: "Accept-Encoding",
    };
    const match = request.headers["if-none-match"];
    const since = Date.parse(request.headers["if-modified-since"] || "");
    const unchanged = match !== undefined
      ? match.split(",").some((t) => t.trim().replace(/^W\//, "") === etag)
      : !Number.isNaN(since) && Math.floor(stats.mtimeMs / 1000) <= Math.floor(since / 1000);
    if (unchanged) {
      response.writeHead(304, headers).end();
      return;
    }
    if (encoding !== "identity") headers["Content-Encoding"] = encoding;
    if (ahead) headers["Content-Length"] = ahead.stats.size;
    else if (!onTheWay) headers["Content-Length"] = stats.size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else if (ahead) createReadStream(ahead.file).pipe(response);
    else if (onTheWay) createReadStream(file).pipe(createGzip()).pipe(response);
    else createReadStream(file).pipe(response);
  });
  return new Promise((ready, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => ready(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port = "8080"] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node web/serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await serve(folder, Number(port));
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
}
