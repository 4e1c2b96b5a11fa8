// Serves the web build on this machine only: node web/serve.mjs FOLDER [PORT]
// (scripts/web --serve starts it; the browser test uses it too). Port 0 picks a free port; the address
// in use is printed as the first line, "serving http://127.0.0.1:PORT/".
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
};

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
    let size = -1;
    try {
      if (file.startsWith(root + sep)) {
        const stats = statSync(file);
        if (stats.isFile()) size = stats.size;
      }
    } catch {}
    if (size < 0) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    // Compressed for a browser that takes it, as a web server would send the page (about 1.5 MB in all).
    const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "");
    const headers = { "Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" };
    if (gzip) headers["Content-Encoding"] = "gzip";
    else headers["Content-Length"] = size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else if (gzip) createReadStream(file).pipe(createGzip()).pipe(response);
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
