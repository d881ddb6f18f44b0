// --- The core's drawing commands carried out on a canvas ---

// The commands' codes, as web/PageCanvas.h numbers them.
const PageOp = Object.freeze({
  FillRect: 1,  // colour, left, top, right, bottom
  Text: 2,      // colour, x, baseline, clipped, clip left, top, right, bottom, text
  Line: 3,      // colour, x1, y1, x2, y2 (a one-pixel line between the points)
  Font: 4,      // pixel size, bold, italic, family list (text)
  Polyline: 5,  // colour, width, dashed, opacity, count, x, y, x, y...
  Dot: 6,       // colour, x, y, radius, opacity
  FreeText: 7,  // colour, x, baseline, opacity, text
  PushClip: 8,  // left, top, right, bottom
  PopClip: 9,
});

const colors = new Map();
function cssColor(c) {
  let css = colors.get(c);
  if (!css) {
    const r = c & 0xff;
    const g = (c >> 8) & 0xff;
    const b = (c >> 16) & 0xff;
    css = `rgb(${r},${g},${b})`;
    colors.set(c, css);
  }
  return css;
}

// Widths of texts in a canvas font, kept across drawings: views share most of their texts.
const textWidths = new Map();
function textWidth(ctx, font, s) {
  const key = `${font}\u0000${s}`;
  let width = textWidths.get(key);
  if (width === undefined) {
    if (textWidths.size > 50000) textWidths.clear();
    width = ctx.measureText(s).width;
    textWidths.set(key, width);
  }
  return width;
}

// Whether a text drawn from x on the baseline stays inside the rectangle (the glyphs' top at
// the core's ascent of 0.88 of the size, their bottom one size below it).
function fitsIn(ctx, font, s, x, baseline, size, left, top, right, bottom) {
  const textTop = baseline - 0.88 * size;
  return x >= left && textTop >= top && textTop + size <= bottom &&
      x + textWidth(ctx, font, s) <= right;
}

// Carries out the commands (numbers, a text argument standing for the next so many UTF-16 units
// of texts) on a canvas whose transform is set.
function replay(ctx, ops, texts) {
  ctx.textBaseline = 'alphabetic';
  ctx.lineCap = 'butt';
  let font = '';
  let fontSize = 0;
  let clips = 0;
  let fill = -1;
  const fillWith = (c) => {
    if (c !== fill) {
      fill = c;
      ctx.fillStyle = cssColor(c);
    }
  };
  let at = 0;
  const text = (units) => {
    const t = texts.slice(at, at + units);
    at += units;
    return t;
  };
  let i = 0;
  while (i < ops.length) {
    switch (ops[i++]) {
      case PageOp.FillRect: {
        fillWith(ops[i]);
        ctx.fillRect(ops[i + 1], ops[i + 2], ops[i + 3] - ops[i + 1], ops[i + 4] - ops[i + 2]);
        i += 5;
        break;
      }
      case PageOp.Text: {
        const s = text(ops[i + 8]);
        // The core clips where the text may reach past the cell; where the font's own width
        // keeps it inside, the clip changes no pixel and is left out (it is the costly part).
        const clipped = ops[i + 3] === 1 &&
            !fitsIn(ctx, font, s, ops[i + 1], ops[i + 2], fontSize, ops[i + 4], ops[i + 5],
                    ops[i + 6], ops[i + 7]);
        const fillBefore = fill;
        if (clipped) {
          ctx.save();
          ctx.beginPath();
          ctx.rect(ops[i + 4], ops[i + 5], ops[i + 6] - ops[i + 4], ops[i + 7] - ops[i + 5]);
          ctx.clip();
        }
        fillWith(ops[i]);
        ctx.fillText(s, ops[i + 1], ops[i + 2]);
        if (clipped) {
          ctx.restore();  // the fill style too: the next fill is often the one from before
          fill = fillBefore;
        }
        i += 9;
        break;
      }
      case PageOp.Line: {  // its end point left out
        const [x1, y1, x2, y2] = [ops[i + 1], ops[i + 2], ops[i + 3], ops[i + 4]];
        fillWith(ops[i]);
        if (x1 === x2) {
          ctx.fillRect(x1, y2 > y1 ? y1 : y2 + 1, 1, Math.abs(y2 - y1));
        } else if (y1 === y2) {
          ctx.fillRect(x2 > x1 ? x1 : x2 + 1, y1, Math.abs(x2 - x1), 1);
        } else {
          ctx.strokeStyle = cssColor(ops[i]);
          ctx.lineWidth = 1;
          ctx.setLineDash([]);
          ctx.beginPath();
          ctx.moveTo(x1 + 0.5, y1 + 0.5);
          ctx.lineTo(x2 + 0.5, y2 + 0.5);
          ctx.stroke();
        }
        i += 5;
        break;
      }
      case PageOp.Font: {
        const families = text(ops[i + 3]);
        fontSize = ops[i];
        font = `${ops[i + 2] ? 'italic ' : ''}${ops[i + 1] ? 'bold ' : ''}${ops[i]}px ${families}`;
        ctx.font = font;
        i += 4;
        break;
      }
      case PageOp.Polyline: {
        const count = ops[i + 4];
        ctx.save();
        ctx.strokeStyle = cssColor(ops[i]);
        ctx.lineWidth = ops[i + 1];
        ctx.lineJoin = 'round';
        ctx.globalAlpha = ops[i + 3];
        ctx.setLineDash(ops[i + 2] ? [ops[i + 1] * 4, ops[i + 1] * 2] : []);
        ctx.beginPath();
        for (let p = 0; p < count; ++p) {
          const x = ops[i + 5 + 2 * p];
          const y = ops[i + 6 + 2 * p];
          if (p === 0) ctx.moveTo(x, y); else ctx.lineTo(x, y);
        }
        ctx.stroke();
        ctx.restore();
        fill = -1;
        i += 5 + 2 * count;
        break;
      }
      case PageOp.Dot: {
        ctx.save();
        ctx.fillStyle = cssColor(ops[i]);
        ctx.globalAlpha = ops[i + 4];
        ctx.beginPath();
        ctx.arc(ops[i + 1], ops[i + 2], ops[i + 3], 0, 2 * Math.PI);
        ctx.fill();
        ctx.restore();
        fill = -1;
        i += 5;
        break;
      }
      case PageOp.FreeText: {
        const s = text(ops[i + 4]);
        fillWith(ops[i]);
        if (ops[i + 3] < 1) ctx.globalAlpha = ops[i + 3];
        ctx.fillText(s, ops[i + 1], ops[i + 2]);
        if (ops[i + 3] < 1) ctx.globalAlpha = 1;
        i += 5;
        break;
      }
      case PageOp.PushClip: {
        ++clips;
        ctx.save();
        ctx.beginPath();
        ctx.rect(ops[i], ops[i + 1], ops[i + 2] - ops[i], ops[i + 3] - ops[i + 1]);
        ctx.clip();
        i += 4;
        break;
      }
      case PageOp.PopClip:
        if (clips > 0) {
          --clips;
          ctx.restore();
        }
        fill = -1;
        break;
      default:
        i = ops.length;  // a command this page does not know: stop rather than misdraw
    }
  }
  while (clips-- > 0) ctx.restore();  // a clip left open would hold the next drawing in
}
