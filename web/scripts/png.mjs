// The app's icons, drawn in code: a dawn over a small green planet, written as PNG so that every
// browser can install the app. Small on the wire: three bytes a pixel, the rounded corners made
// clear by one transparent colour (tRNS), and each row filtered the way that packs smallest.
import { deflateSync } from 'node:zlib';

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

// The colour that stands for a clear pixel; the drawing itself never uses pure black.
const CLEAR = [0, 0, 0];

function mix(a, b, t) {
  return a.map((v, i) => Math.round(v + (b[i] - v) * t));
}

// The colour of one point of the icon, x and y from 0 to 1.
function colour(x, y, maskable) {
  const sky = mix([16, 32, 72], [242, 150, 90], Math.min(1, y * 1.2));
  const pad = maskable ? 0 : 0.06;
  if (!maskable) {
    const dx = Math.max(0, Math.abs(x - 0.5) - (0.5 - pad - 0.12)),
      dy = Math.max(0, Math.abs(y - 0.5) - (0.5 - pad - 0.12));
    if (Math.hypot(dx, dy) > 0.12) return CLEAR;
  }
  const sun = Math.hypot(x - 0.5, y - 0.42);
  let c =
    sun < 0.16
      ? [255, 209, 102]
      : sun < 0.22
        ? mix([255, 209, 102], sky, (sun - 0.16) / 0.06)
        : sky;
  const planet = Math.hypot(x - 0.5, y - 1.05);
  if (planet < 0.55) {
    const land = Math.sin(x * 19) + Math.cos(y * 23 + x * 7) > 0.6;
    c = land ? [63, 155, 74] : [42, 111, 176];
    if (planet > 0.52) c = [150, 210, 255];
  }
  return c;
}

// The five PNG row filters: each byte minus its prediction from the pixel to its left (a), the
// one above (b) and the one above-left (c).
const PAETH = (a, b, c) => {
  const p = a + b - c,
    pa = Math.abs(p - a),
    pb = Math.abs(p - b),
    pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
};
const PREDICT = [() => 0, (a) => a, (a, b) => b, (a, b) => (a + b) >> 1, PAETH];
const BYTES_PER_PIXEL = 3,
  WINDOW = 4 * 1024;

function filtered(type, row, above) {
  const out = Buffer.alloc(1 + row.length);
  out[0] = type;
  for (let i = 0; i < row.length; i++) {
    const a = i >= BYTES_PER_PIXEL ? row[i - BYTES_PER_PIXEL] : 0;
    const c = i >= BYTES_PER_PIXEL ? above[i - BYTES_PER_PIXEL] : 0;
    out[1 + i] = (row[i] - PREDICT[type](a, above[i], c)) & 0xff;
  }
  return out;
}

// Each row takes the filter whose bytes pack smallest after the last few rows before it (a few
// kilobytes tell the filters apart as well as the whole image does, many times faster).
function filterRows(rows) {
  let packed = Buffer.alloc(0);
  rows.forEach((row, y) => {
    const above = y ? rows[y - 1] : Buffer.alloc(row.length);
    const tail = packed.subarray(Math.max(0, packed.length - WINDOW));
    const candidates = PREDICT.map((_, type) => {
      const bytes = filtered(type, row, above);
      return { bytes, size: deflateSync(Buffer.concat([tail, bytes]), { level: 9 }).length };
    });
    packed = Buffer.concat([packed, candidates.reduce((a, b) => (b.size < a.size ? b : a)).bytes]);
  });
  return packed;
}

export function iconPng(size, maskable = false) {
  const rows = [];
  for (let y = 0; y < size; y++) {
    const row = Buffer.alloc(size * BYTES_PER_PIXEL);
    for (let x = 0; x < size; x++)
      row.set(colour((x + 0.5) / size, (y + 0.5) / size, maskable), x * BYTES_PER_PIXEL);
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    chunk('IHDR', header),
    ...(maskable ? [] : [chunk('tRNS', Buffer.from(CLEAR.flatMap((v) => [0, v])))]),
    chunk('IDAT', deflateSync(filterRows(rows), { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
