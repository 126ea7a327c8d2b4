// Reads the PNG screenshots Chromium takes (8 bits a channel, RGB or RGBA, not interlaced) into
// pixels, so a test can look at what the page shows.
"use strict";

const zlib = require("node:zlib");

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const CHANNELS = { 2: 3, 6: 4 };

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left), toUp = Math.abs(estimate - up), toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Undoes each row's filter in place; `rows` holds a filter byte before each row.
function unfilter(rows, width, height, channels) {
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = rows[y * (stride + 1)];
    const row = rows.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const at = y * stride + x;
      const left = x >= channels ? pixels[at - channels] : 0;
      const up = y > 0 ? pixels[at - stride] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[at - stride - channels] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predicted === undefined) throw new Error(`PNG row ${y}: unknown filter ${filter}`);
      pixels[at] = (row[x] + predicted) & 0xff;
    }
  }
  return pixels;
}

class PngImage {
  static read(buffer) {
    if (!buffer.subarray(0, 8).equals(SIGNATURE)) throw new Error("not a PNG");
    let width = 0, height = 0, channels = 0;
    const data = [];
    for (let at = 8; at < buffer.length;) {
      const length = buffer.readUInt32BE(at);
      const type = buffer.toString("latin1", at + 4, at + 8);
      const body = buffer.subarray(at + 8, at + 8 + length);
      if (type === "IHDR") {
        width = body.readUInt32BE(0);
        height = body.readUInt32BE(4);
        channels = CHANNELS[body[9]];
        if (body[8] !== 8 || !channels || body[12] !== 0) throw new Error("PNG: only 8-bit RGB or RGBA, not interlaced");
      } else if (type === "IDAT") {
        data.push(body);
      }
      at += 12 + length;
    }
    return new PngImage(width, height, channels, unfilter(zlib.inflateSync(Buffer.concat(data)), width, height, channels));
  }

  constructor(width, height, channels, pixels) {
    this.width = width;
    this.height = height;
    this.channels = channels;
    this.pixels = pixels;
  }

  // The share of pixels whose colour is further than `tolerance` (in any channel) from [r, g, b].
  shareUnlike([r, g, b], tolerance = 12) {
    let unlike = 0;
    for (let at = 0; at < this.pixels.length; at += this.channels) {
      const p = this.pixels;
      if (Math.abs(p[at] - r) > tolerance || Math.abs(p[at + 1] - g) > tolerance || Math.abs(p[at + 2] - b) > tolerance) unlike++;
    }
    return unlike / (this.width * this.height);
  }
}

module.exports = { PngImage };
