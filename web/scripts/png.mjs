// The app's icons, drawn in code: a dawn over a small green planet, written as PNG (RGBA, one
// zlib stream) so that every browser can install the app.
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

function mix(a, b, t) {
  return a.map((v, i) => Math.round(v + (b[i] - v) * t));
}

// The colour of one point of the icon, x and y from 0 to 1.
function colour(x, y, maskable) {
  const sky = mix([16, 32, 72], [242, 150, 90], Math.min(1, y * 1.2));
  const pad = maskable ? 0 : 0.06;
  if (!maskable) {
    const dx = Math.max(0, Math.abs(x - 0.5) - (0.5 - pad - 0.12)), dy = Math.max(0, Math.abs(y - 0.5) - (0.5 - pad - 0.12));
    if (Math.hypot(dx, dy) > 0.12) return [0, 0, 0, 0];
  }
  const sun = Math.hypot(x - 0.5, y - 0.42);
  let c = sun < 0.16 ? [255, 209, 102] : sun < 0.22 ? mix([255, 209, 102], sky, (sun - 0.16) / 0.06) : sky;
  const planet = Math.hypot(x - 0.5, y - 1.05);
  if (planet < 0.55) {
    const land = Math.sin(x * 19) + Math.cos(y * 23 + x * 7) > 0.6;
    c = land ? [63, 155, 74] : [42, 111, 176];
    if (planet > 0.52) c = [150, 210, 255];
  }
  return [...c, 255];
}

export function iconPng(size, maskable = false) {
  const rows = [];
  for (let y = 0; y < size; y++) {
    const row = Buffer.alloc(1 + size * 4);
    for (let x = 0; x < size; x++) {
      const [r, g, b, a] = colour((x + 0.5) / size, (y + 0.5) / size, maskable);
      row.set([r, g, b, a], 1 + x * 4);
    }
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.concat(rows), { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
