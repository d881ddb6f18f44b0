// --- Menus ---

const kMenuMain = 1;

function buildMenus() {
  const viewMenu = $('view-menu');
  viewMenu.innerHTML = '';
  for (const row of menuRows) {
    if (row.place !== kMenuMain) continue;
    const item = document.createElement('button');
    item.type = 'button';
    item.setAttribute('role', 'menuitem');
    item.dataset.view = String(row.code);
    item.dataset.name = row.name;
    item.textContent = row.caption;
    if (row.shortcut) {
      const key = document.createElement('kbd');
      key.textContent = row.shortcut;
      item.appendChild(key);
    }
    viewMenu.appendChild(item);
  }
}

function closeMenus() {
  for (const m of document.querySelectorAll('.menu.open')) m.classList.remove('open');
  $('popup').hidden = true;
}

function openPopup(x, y) {
  const popup = $('popup');
  const items = menuRows.filter((row) => row.inPopup).map((row) => {
    const enabled = state.popup.includes(row.code);
    return `<button type="button" role="menuitem" data-view="${row.code}"` +
        `${enabled ? '' : ' disabled'}>${row.caption}</button>`;
  });
  items.push('<hr>', '<button type="button" role="menuitem" data-command="copy">表のCOPY<kbd>Ctrl+C</kbd></button>');
  popup.innerHTML = items.join('');
  popup.hidden = false;
  const left = Math.min(x, window.innerWidth - popup.offsetWidth - 4);
  const top = Math.min(y, window.innerHeight - popup.offsetHeight - 4);
  popup.style.left = `${Math.max(left, 0)}px`;
  popup.style.top = `${Math.max(top, 0)}px`;
}
