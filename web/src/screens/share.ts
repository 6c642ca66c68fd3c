// A game's story to share: a short text and a picture of the planet's health over the game
// (our own drawing), through the browser's share sheet where it has one, else the text copied.

import type { HistorySeries } from '../generated/contract';
import { type Language, type Word, fieldName } from '../text/words';

const WIDTH = 600,
  HEIGHT = 315,
  PAD = 24;
// The series drawn, each in the colour of its line on the journal's charts.
const LINES: [field: HistorySeries, colour: string][] = [
  ['aria', '#8fd3ff'],
  ['acqua', '#4f8dff'],
  ['terra', '#9ad06b'],
  ['Toxic', '#ff6b5e'],
];

function picture(
  text: string,
  history: Record<string, number[]>,
  language: Language,
): Promise<Blob | null> {
  const canvas = document.createElement('canvas');
  canvas.width = WIDTH;
  canvas.height = HEIGHT;
  const pen = canvas.getContext('2d');
  if (!pen) return Promise.resolve(null);
  pen.fillStyle = '#050b13';
  pen.fillRect(0, 0, WIDTH, HEIGHT);
  pen.fillStyle = '#f4f1e8';
  pen.font = 'bold 30px sans-serif';
  pen.fillText('Risveglio', PAD, PAD + 26);
  pen.font = '18px sans-serif';
  pen.fillText((text.split('\n')[0] ?? '').slice(0, 60), PAD, PAD + 56);
  const days = history.day ?? [];
  const top = PAD + 80,
    bottom = HEIGHT - PAD;
  LINES.forEach(([field, colour], row) => {
    const values = history[field] ?? [];
    pen.strokeStyle = colour;
    pen.lineWidth = 3;
    pen.beginPath();
    values.forEach((value, i) => {
      const x = PAD + (i / Math.max(1, days.length - 1)) * (WIDTH - 2 * PAD - 110);
      const y = bottom - (Math.max(0, Math.min(100, value)) / 100) * (bottom - top);
      if (i === 0) pen.moveTo(x, y);
      else pen.lineTo(x, y);
    });
    pen.stroke();
    pen.fillStyle = colour;
    pen.fillText(fieldName(field, language) ?? field, WIDTH - PAD - 96, top + 12 + row * 26);
  });
  return new Promise((done) => canvas.toBlob(done, 'image/png'));
}

// What to tell the player, or null when the player closed the share sheet.
export async function shareStory(
  text: string,
  history: Record<string, number[]>,
  language: Language,
): Promise<Word | null> {
  if ('share' in navigator) {
    const blob = await picture(text, history, language);
    const files = blob ? [new File([blob], 'risveglio.png', { type: 'image/png' })] : [];
    const story: ShareData =
      'canShare' in navigator && navigator.canShare({ text, files }) ? { text, files } : { text };
    try {
      await navigator.share(story);
      return null;
    } catch (error) {
      if (error instanceof DOMException && error.name === 'AbortError') return null;
    }
  }
  try {
    await navigator.clipboard.writeText(text);
    return 'storyCopied';
  } catch {
    return 'storyNotShared';
  }
}
